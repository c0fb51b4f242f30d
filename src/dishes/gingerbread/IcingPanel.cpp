/*
 * Spreads ten icons over two pages that share the same five places, shows one page at a time, and
 * turns a tap into a page change or an icon number.
 */
#include "dishes/gingerbread/IcingPanel.h"

namespace gingerbread
{
namespace
{
constexpr int iconsPerPage = 5;
constexpr int bright = 255;
constexpr int dim = 180;
} // namespace

IcingPanel::IcingPanel(DishScreen& owner, Vec2 point) :
    Station(owner), panel(add({.picture = "GingerbreadPenel.png", .at = point, .scale = 0}))
{
    for (int index = 0; index < 2 * iconsPerPage; ++index)
    {
        const std::string picture = numbered("GingerbreadPenel_icon", index + 1);
        // Index 7 lands at x = 74 + 80 * 2 = 234, just like index 2, so showPage() has to hide one
        // of them.
        icons.push_back(&addTo(panel, {.picture = picture, .at = {74 + 80 * (index % iconsPerPage), 60}}));
    }
    showPage(0);
}

void IcingPanel::open()
{
    // The constructor leaves the panel at scale 0, so it cannot be seen before this.
    panel.animate().scaleTo(fit(), 0.3s);
}

void IcingPanel::showPage(int number)
{
    page = number;
    panelNextArrow.setOpacity(page == 0 ? bright : dim);
    panelBackArrow.setOpacity(page == 0 ? dim : bright);
    for (int index = 0; Node * icon : icons)
        icon->setVisible(index++ / iconsPerPage == page);
}

bool IcingPanel::tapArrow()
{
    if (!screen.tapped(page == 0 ? panelNextArrow : panelBackArrow))
        return false;
    showPage(1 - page);
    return true;
}

std::optional<int> IcingPanel::tappedIcon() const
{
    const auto place = screen.tappedAmong(icons);
    return place ? std::optional(static_cast<int>(*place) + 1) : std::nullopt;
}
} // namespace gingerbread

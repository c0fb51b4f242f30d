/*
 * Runs the two trays from which the cupcake is decorated. A main icon picks a kind of decoration
 * and opens its first page, and the arrows change the page; both go through turnTo, which redraws
 * the five icons. A tapped icon is returned as a Decoration for the caller to apply. Which main
 * icons respond is kept in their opacity, and whether a topping is chosen in the visibility of the
 * selection box.
 */
#include "dishes/cupcake/DecorationPanels.h"

namespace cupcake
{
namespace
{
constexpr int iconsToAPage = 5;

// A main icon is pale while it is locked.
constexpr int unlocked = 255;
constexpr int notYet = 150;
constexpr int settled = 160;
} // namespace

DecorationPanels::DecorationPanels(GameScreen& owner) : screen(owner)
{
    // The slots run down the tray at y 490, 390, 290, 190 and 90, and are reused for each page.
    for (int slot = 0; slot < iconsToAPage; ++slot)
        icons.push_back(
            &Staging::addTo(iconPanel, {.picture = "icon_Cup1.png", .at = {92, 490 - 100 * slot}, .hidden = true}));
    reset();
}

Sprite& DecorationPanels::addMainIcon(std::string_view picture, float y)
{
    return Staging::addTo(mainPanel, {.picture = picture, .at = {92, y}, .scale = 0});
}

Sprite& DecorationPanels::addArrow(float x, bool flipped)
{
    return Staging::addTo(iconPanel,
                          {.picture = "next_arrow.png", .at = {x, 55}, .z = 1, .flipped = flipped, .hidden = true});
}

void DecorationPanels::open()
{
    Group{mainPanel, iconPanel}.animate().fadeTo(0, 0s).show().fadeTo(255, 0.2s);
    Group{cupIcon, creamIcon, jellyIcon}.animate().wait(0.3s).scaleTo(1, 0.3s);
}

void DecorationPanels::reset()
{
    dropTopping();
    cupIcon.setOpacity(unlocked);
    creamIcon.setOpacity(unlocked);
    jellyIcon.setOpacity(notYet);
}

bool DecorationPanels::tappedUnlocked(const Sprite& mainIcon) const
{
    // Only full opacity counts as open, so notYet and settled both refuse the tap.
    return mainIcon.opacity() == unlocked && screen.tapped(mainIcon);
}

bool DecorationPanels::tapMainIcon()
{
    if (tappedUnlocked(cupIcon))
        decoPanel = Panel::Wrappers;
    else if (tappedUnlocked(creamIcon))
        decoPanel = Panel::Creams;
    else if (tappedUnlocked(jellyIcon))
        decoPanel = Panel::Toppings;
    else
        return false;
    turnTo(1);
    return true;
}

bool DecorationPanels::tapArrow()
{
    if (screen.tapped(nextArrow))
        turnTo(page + 1);
    else if (screen.tapped(previousArrow))
        turnTo(page - 1);
    else
        return false;
    return true;
}

void DecorationPanels::turnTo(int newPage)
{
    if (newPage != page)
        dropTopping(); // or the box would frame one topping while the child places another
    page = newPage;
    previousArrow.setVisible(page > 1);
    // Wrappers fill 2 pages of five, 10 in all; creams and toppings fill 4 pages, 20 in all.
    nextArrow.setVisible(page < (decoPanel == Panel::Wrappers ? 2 : 4));
    CallChangeSubIcon();
}

Decoration DecorationPanels::offeredIn(std::size_t slot) const
{
    // Numbers start at 1: slot 3 of page 2 gives (2 - 1) * 5 + 3 + 1 = 9.
    return {decoPanel, (page - 1) * iconsToAPage + static_cast<int>(slot) + 1};
}

void DecorationPanels::CallChangeSubIcon()
{
    const bool wrappers = decoPanel == Panel::Wrappers;
    for (std::size_t slot = 0; slot < icons.size(); ++slot)
    {
        Sprite& icon = *icons[slot];
        icon.setPicture(offeredIn(slot).icon());
        icon.show();
        if (wrappers)
            icon.setScale(0);
        // Wrappers grow from nothing at each change; the others ease from their present scale to
        // 0.75.
        icon.animate().scaleTo(wrappers ? 1 : 0.75f, 0.3s);
    }
}

std::optional<Decoration> DecorationPanels::tapIcon()
{
    const auto slot = screen.tappedAmong(icons);
    if (!slot)
        return std::nullopt;
    // Choosing a cream opens the toppings. Choosing a topping closes wrappers and creams until
    // reset.
    if (decoPanel == Panel::Creams)
        unlockToppings();
    else if (decoPanel == Panel::Toppings)
    {
        toppingKind = offeredIn(*slot).number;
        selectionBox.setPosition(icons[*slot]->position());
        selectionBox.show();
        cupIcon.setOpacity(settled);
        creamIcon.setOpacity(settled);
    }
    return offeredIn(*slot);
}

void DecorationPanels::unlockToppings()
{
    jellyIcon.setOpacity(unlocked);
    jellyIcon.animate().scaleTo(0.85f, 0.2s).scaleTo(1, 0.2s).times(2);
}

std::optional<Decoration> DecorationPanels::chosenTopping() const
{
    // toppingKind keeps its last value after the box is hidden, so the box has to be asked first.
    if (!selectionBox.isVisible())
        return std::nullopt;
    return Decoration{Panel::Toppings, toppingKind};
}
} // namespace cupcake

#pragma once

#include "kit/Station.h"

#include <optional>

namespace gingerbread
{
/// The ten ways to dress a gingerbread man, on two pages of five.
class IcingPanel : Station
{
public:
    IcingPanel(DishScreen& owner, Vec2 point);

    void open();
    void hide() { panel.hide(); }

    /// True if the screen's present tap turned the page.
    bool tapArrow();
    /// The icon under the screen's present tap, from 1 to 10.
    [[nodiscard]] std::optional<int> tappedIcon() const;

private:
    void showPage(int number);

    Sprite& panel;
    Sprite& panelNextArrow = addTo(panel, {.picture = "Sub_BT_Next1.png", .at = {504, 60}, .rotation = 90});
    Sprite& panelBackArrow = addTo(panel, {.picture = "Sub_BT_Next1.png", .at = {-36, 60}, .rotation = -90});
    std::vector<Sprite*> icons;
    int page = 0;
};
} // namespace gingerbread

#pragma once

#include "kit/Station.h"

#include <functional>
#include <vector>

namespace cake
{
/// A series of pictures to choose from, numbered from 1.
struct Assortment
{
    std::string_view stem;
    int count;
    float slotScale;

    [[nodiscard]] std::string picture(int item) const { return numbered(stem, item); }
};

/// The half wheel at the right edge that offers creams and decorations, five to a page.
class ItemPanel : Station
{
public:
    explicit ItemPanel(DishScreen& owner);

    /// Slides in afresh at the first page. The result is its timeline, for what follows.
    Timeline& bringIn(const Assortment& items, Seconds time);
    void takeAway();

    /// True if the screen's present tap was on an arrow or on an item, whose number then goes to `choose`.
    bool tap(const std::function<void(int)>& choose);

private:
    [[nodiscard]] int lastPage() const;
    [[nodiscard]] int itemIn(std::size_t slot) const;
    void turnPage(Sprite& arrow, int newPage);
    void fillSlots();
    void dimArrows();

    // It lies over the canvas, so that it is seen to leave when the spreading starts.
    Sprite& itemPanel =
        add({.picture = "Side_Penel2.png", .at = at(2000, 325), .z = screen.canvas.z() + 1, .hidden = true});
    Sprite& upArrow = addTo(itemPanel, {.picture = "BT_Next_Screen.png", .at = {197, 300}, .rotation = -90});
    Sprite& downArrow = addTo(itemPanel, {.picture = "BT_Next_Screen.png", .at = {195, 200}, .rotation = 90});
    std::vector<Sprite*> itemSlots;
    Assortment offered{};
    int page = 0;
};
} // namespace cake

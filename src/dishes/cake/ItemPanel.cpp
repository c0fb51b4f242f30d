/*
 * Shows a numbered series of pictures five at a time and reports which one was tapped. bringIn
 * stores the series and resets the page, and the slots, the arrows and the item numbers are all
 * worked out from these two values. tap either passes an item number on or turns the page.
 */
#include "dishes/cake/ItemPanel.h"

#include <array>

namespace cake
{
namespace
{
constexpr std::array<Vec2, 5> places{{{183, 427}, {91, 347}, {57, 249}, {87, 145}, {183, 67}}};
constexpr int slotsPerPage = places.size();

constexpr int bright = 255;
constexpr int dimmed = 150;
} // namespace

ItemPanel::ItemPanel(DishScreen& owner) : Station(owner)
{
    for (const Vec2 place : places)
        itemSlots.push_back(&addTo(itemPanel, {.picture = "DeskCream_1.png", .at = place, .z = 1}));
}

int ItemPanel::lastPage() const
{
    // Pages count from 0: 17 items give 16 / 5 = 3, so four pages, while exactly 5 items give 0
    // and need no arrows.
    return (offered.count - 1) / slotsPerPage;
}

int ItemPanel::itemIn(std::size_t slot) const
{
    // Items count from 1: slot 1 of page 3 holds item 17. The result may exceed the count on the
    // last page, which fillSlots checks.
    return page * slotsPerPage + static_cast<int>(slot) + 1;
}

Timeline& ItemPanel::bringIn(const Assortment& items, Seconds time)
{
    offered = items;
    page = 0;
    fillSlots();
    for (Sprite* slot : itemSlots)
        slot->setScale(offered.slotScale);
    upArrow.setVisible(lastPage() > 0);
    downArrow.setVisible(lastPage() > 0);
    dimArrows();

    itemPanel.setPosition(at(2000, 325));
    return itemPanel.animate().show().moveTo(at(1136, 325), time);
}

void ItemPanel::takeAway()
{
    itemPanel.animate().moveTo(at(2000, 325), 1s).hide();
}

void ItemPanel::fillSlots()
{
    for (std::size_t slot = 0; slot < itemSlots.size(); ++slot)
    {
        const bool filled = itemIn(slot) <= offered.count;
        itemSlots[slot]->setVisible(filled);
        if (filled)
            itemSlots[slot]->setPicture(offered.picture(itemIn(slot)));
    }
}

void ItemPanel::dimArrows()
{
    upArrow.setOpacity(page > 0 ? bright : dimmed);
    downArrow.setOpacity(page < lastPage() ? bright : dimmed);
}

bool ItemPanel::tap(const std::function<void(int)>& choose)
{
    // A hidden panel takes no taps, so they remain free for the caller's other targets.
    if (!itemPanel.isVisible())
        return false;
    if (const auto slot = screen.tappedAmong(itemSlots))
    {
        CallSound("10 - tools selcet.mp3");
        choose(itemIn(*slot));
    }
    else if (screen.tapped(downArrow))
        turnPage(downArrow, page + 1);
    else if (screen.tapped(upArrow))
        turnPage(upArrow, page - 1);
    else
        return false;
    return true;
}

void ItemPanel::turnPage(Sprite& arrow, int newPage)
{
    // A tap on a dimmed arrow ends here without a sound, yet tap still reports it as handled.
    if (newPage < 0 || newPage > lastPage())
        return;
    page = newPage;
    hushAndClick();
    screen.TouchEnable(false);
    dimArrows();
    arrow.animate().scaleTo(0.9f, 0.2s).scaleTo(1, 0.2s);

    Group slots;
    for (Sprite* slot : itemSlots)
        slots.add(*slot);
    // The pictures are exchanged while the slots have no size, so the change is not seen. Touches
    // come back only after they have regrown.
    slots.animate().scaleTo(0, 0.25s).then([this] { fillSlots(); }).scaleTo(offered.slotScale, 0.25s).then(unlock());
}
} // namespace cake

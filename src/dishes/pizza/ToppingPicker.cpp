/*
 * Offers vegetables and meat on two pages of five slots, and keeps the last choice in chosen. Ten
 * sprites are made once and given new pictures by fillSlots() whenever the kind changes. tap()
 * tries the kind icons, then the arrows, then the slots. The brightness of an arrow is also its
 * state, since a page turns just when the tapped arrow is fully bright.
 */
#include "dishes/pizza/ToppingPicker.h"

#include <utility>

namespace pizza
{
namespace
{
constexpr int slotsPerPage = 5;
constexpr int slotCount = 2 * slotsPerPage;

// Only a bright arrow turns the page.
constexpr int bright = 255;
// Dimmer than bright, so the left arrow does nothing while the first page is showing.
constexpr int notYetUseful = 200;
constexpr int usedUp = 150;

std::string iconOf(ToppingKind kind, int slot)
{
    if (kind == ToppingKind::Meat)
        return slot == 1 ? "NonVeg_icon1.png" : numbered("Meat_use", slot);
    // Vegetable icons repeat after the seventh: slots 8, 9 and 10 show icons 2, 3 and 4.
    // rawPicture() and bakedPicture() still use the slot's own number.
    return numbered("Veg_icon", slot <= 7 ? slot : slot - 6);
}

/// The first three vegetables of a page stand further apart, since the picker opens with only those.
float columnOf(ToppingKind kind, int slot)
{
    // A slot and the one five further on share a column, as they are on different pages. Slot 7
    // gives place 1, so 450 for meat and 570 for vegetables.
    const auto place = static_cast<float>((slot - 1) % slotsPerPage);
    return kind == ToppingKind::Vegetables && place < 3 ? 405 + 165 * place : 335 + 115 * place;
}
} // namespace

std::string ToppingChoice::rawPicture() const
{
    return numbered(toppingKind == ToppingKind::Meat ? "Meat_use" : "Veg_use", toppingSlot);
}

std::string ToppingChoice::bakedPicture() const
{
    return numbered(toppingKind == ToppingKind::Meat ? "Meat_Afterbake_" : "Veg_Afterbake_", toppingSlot);
}

ToppingPicker::ToppingPicker(DishScreen& owner) : Station(owner)
{
    for (int number = 1; number <= slotCount; ++number)
        toppingSlots.push_back(&add({.picture = iconOf(ToppingKind::Vegetables, number), .hidden = true}));
    // Needs all ten sprites in place, so it follows the loop.
    fillSlots(ToppingKind::Vegetables);
}

// Both ends are included, and slots count from 1.
Group ToppingPicker::slots(int first, int last) const
{
    Group some;
    for (int number = first; number <= last; ++number)
        some.add(slot(number));
    return some;
}

// Leaves every slot at scale 0, so the caller has to grow the ones it wants seen. The arrows go
// back to the first page as well.
void ToppingPicker::fillSlots(ToppingKind kind)
{
    chosen.toppingKind = kind;
    pageArrowRight.setOpacity(bright);
    pageArrowLeft.setOpacity(notYetUseful);
    for (int number = 1; number <= slotCount; ++number)
    {
        slot(number).stopAnimations(); // one that is still bouncing would grow back
        slot(number).setPicture(iconOf(kind, number));
        slot(number).setPosition(at(columnOf(kind, number), 560));
        slot(number).setScale(0);
    }
}

void ToppingPicker::bringIn()
{
    vegIcon.animate().show().moveTo(at(95, 265), 0.7s);
    meatIcon.animate().show().moveTo(at(95, 140), 0.7s);
    toppingPanel.animate().show().moveTo(at(568, 560), 0.7s);
    pageArrowLeft.animate().show().moveTo(at(244, 560), 0.7s);
    pageArrowRight.animate().show().moveTo(at(900, 560), 0.7s);
    slots(1, 3).animate().show().scaleTo(fit(), 1s).then(hint());
}

Timeline& ToppingPicker::takeAway()
{
    vegIcon.animate().moveTo(at(-150, 265), 0.7s).hide();
    meatIcon.animate().moveTo(at(-150, 140), 0.7s).hide();
    pageArrowLeft.animate().moveTo(at(244, 750), 0.7s).hide();
    pageArrowRight.animate().moveTo(at(900, 750), 0.7s).hide();
    for (int number = 1; number <= slotCount; ++number)
        slot(number).animate().moveTo(at(335 + 115 * static_cast<float>(number - 1), 750), 0.7s).hide();
    // Everything leaves in 0.7 s, so the panel's timeline can stand for them all.
    return toppingPanel.animate().moveTo(at(568, 750), 0.7s).hide();
}

bool ToppingPicker::tap()
{
    if (screen.tapped(vegIcon))
        chooseKind(vegIcon, ToppingKind::Vegetables);
    else if (screen.tapped(meatIcon))
        chooseKind(meatIcon, ToppingKind::Meat);
    else if (screen.tapped(pageArrowRight) && pageArrowRight.opacity() == bright)
        turnPage(pageArrowRight, pageArrowLeft, slotsPerPage + 1);
    else if (screen.tapped(pageArrowLeft) && pageArrowLeft.opacity() == bright)
        turnPage(pageArrowLeft, pageArrowRight, 1);
    else
        return tapSlot();
    return true;
}

// Vegetables open with three slots and meat with all five. std::exchange returns the old flag,
// false the first time, so the hint comes with the first choice of meat and not again.
void ToppingPicker::chooseKind(Sprite& icon, ToppingKind kind)
{
    screen.TouchEnable(false);
    bounce(icon, 0.85, 0.2s).then(unlock());
    fillSlots(kind);
    if (kind == ToppingKind::Vegetables)
        slots(1, 3).animate().show().scaleTo(fit(0.95), 0.2s);
    else
        slots(1, slotsPerPage)
            .animate()
            .show()
            .scaleTo(fit(), 0.2s)
            .then(std::exchange(meatWasHinted, true) ? nullptr : hint());
}

void ToppingPicker::turnPage(Sprite& arrow, Sprite& otherArrow, int firstSlot)
{
    screen.TouchEnable(false);
    // The two arrows swap roles: the other can now turn back, while the tapped one fades to 150
    // and no longer passes the test in tap().
    otherArrow.setOpacity(bright);
    bounce(arrow, 0.75, 0.2s, 0.9).fadeTo(usedUp, 0.1s).then(unlock());

    slots(1, slotCount).hide();
    // Turning right passes 6, which gives slots 6 to 10; turning left passes 1, which gives 1 to
    // 5.
    const Group page = slots(firstSlot, firstSlot + slotsPerPage - 1);
    page.setScale(0);
    page.animate().show().scaleTo(fit(), 0.2s);
}

bool ToppingPicker::tapSlot()
{
    const auto place = screen.tappedAmong(toppingSlots);
    if (!place)
        return false;
    bounce(*toppingSlots[*place], 0.85, 0.2s);
    // The found place counts from 0 and slots from 1. The kind was already set by fillSlots(), so
    // the choice is complete.
    chosen.toppingSlot = static_cast<int>(*place) + 1;
    return true;
}
} // namespace pizza

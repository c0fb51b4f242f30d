/*
 * Slides cards through the middle of the window, first in a parade and then one at a time by
 * arrow. Cards before index rest in the left bay and cards after it in the right one, so a card
 * comes in from the side its arrow suggests. Touch is locked while cards move.
 */
#include "dishes/burger/ItemCarousel.h"

#include <algorithm>

namespace burger
{
namespace
{
constexpr Vec2 leftBay{-482, 300};
constexpr Vec2 middle{568, 300};
constexpr Vec2 rightBay{1618, 300};
} // namespace

Sprite& ItemCarousel::addCard(std::string_view picture)
{
    return *cards.emplace_back(&add({.picture = picture, .at = at(leftBay), .hidden = true}));
}

void ItemCarousel::rollIn()
{
    screen.TouchEnable(false);
    Group{prevArrow, nextArrow}.show();
    parade(0);
}

/// The last card goes first, so that each ends up in the bay from which the arrow will fetch it.
void ItemCarousel::parade(int passed)
{
    // With three cards, cards 2, 1 and 0 pass as steps 1, 2 and 3. Card 0 stays in the middle, and
    // the step then falls back to index.
    screen.step = passed + 1;
    Timeline& way = card(last() - passed).animate().show().moveTo(at(middle), 0.7s);
    if (passed < last())
        way.then([this, passed] { parade(passed + 1); }).moveTo(at(rightBay), 0.7s).hide();
    else
        way.then([this] { screen.step = index; }, unlock());
}

void ItemCarousel::turnTo(int wanted)
{
    screen.TouchEnable(false);
    // A turn past either end becomes a turn to the present card, which just unlocks touch again.
    // This needs at least one card.
    wanted = std::clamp(wanted, 0, last());
    if (wanted != index)
        card(index).animate().moveTo(at(wanted > index ? leftBay : rightBay), 1s).hide();
    card(wanted).animate().show().moveTo(at(middle), 1s).then(unlock());

    screen.step = index = wanted;
    prevArrow.setOpacity(index == 0 ? dimmed : live);
    nextArrow.setOpacity(index == last() ? dimmed : live);
}

std::optional<int> ItemCarousel::tappedCard() const
{
    return screen.tapped(card(index)) ? std::optional(index + 1) : std::nullopt;
}

Timeline& ItemCarousel::pick()
{
    screen.TouchEnable(false);
    screen.CallPartical(at(568, 250), "endPart.plist");
    CallSound("choose.mp3");
    return bounce(card(index), 0.85, 0.25s);
}

void ItemCarousel::hide() const
{
    std::ranges::for_each(cards, &Node::hide);
    prevArrow.hide();
}
} // namespace burger

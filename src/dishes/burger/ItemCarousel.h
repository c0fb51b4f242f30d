#pragma once

#include "kit/Station.h"

#include <optional>
#include <vector>

namespace burger
{
/// A choice offered one card at a time. The cards parade past once, and then two arrows page through them.
/// The screen's step follows the card that is on show.
class ItemCarousel : Station
{
public:
    // Only a live arrow answers.
    static constexpr int live = 255;
    static constexpr int dimmed = 180;

    /// Carousels that take turns may share their arrows.
    ItemCarousel(DishScreen& owner, Sprite& previous, Sprite& next) :
        Station(owner), prevArrow(previous), nextArrow(next)
    {
    }

    Sprite& addCard(std::string_view picture);

    /// Locks touch until the first card has stopped in the middle.
    void rollIn();
    void showPrevious() { turnTo(index - 1); }
    void showNext() { turnTo(index + 1); }

    /// The number, from 1, of the card under the screen's present tap.
    [[nodiscard]] std::optional<int> tappedCard() const;
    /// Locks touch and celebrates the card on show. The result is its timeline, for what follows.
    Timeline& pick();
    void hide() const;

private:
    void parade(int passed);
    void turnTo(int wanted);
    [[nodiscard]] Sprite& card(int place) const { return *cards.at(static_cast<std::size_t>(place)); }
    [[nodiscard]] int last() const { return static_cast<int>(cards.size()) - 1; }

    Sprite& prevArrow;
    Sprite& nextArrow;
    std::vector<Sprite*> cards;
    int index = 0;
};
} // namespace burger

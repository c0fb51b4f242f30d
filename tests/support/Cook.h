#pragma once

#include "support/Dishes.h"
#include "support/Player.h"

#include <functional>
#include <random>

namespace support
{
using namespace std::chrono_literals;

/// A player who goes by what is on the screen. Whatever it waits for in vain, it soon gives up on by throwing.
class Cook : public Player
{
public:
    using Condition = std::function<bool()>;

    explicit Cook(Vec2 window = {1136, 640}, std::uint32_t seed = 1, Speakers speakers = nullptr) :
        Player(window, seed, std::move(speakers)), whim(seed)
    {
    }

    /// A design point, stretched over the window.
    [[nodiscard]] Vec2 at(float x, float y) const { return Vec2(x, y) * window() / Vec2(1136, 640); }

    // Looking. A sprite is seen if it is shown, not transparent and at least partly in the window.
    [[nodiscard]] std::vector<SpriteView> seen() const;
    [[nodiscard]] int count(std::string_view picture) const;
    [[nodiscard]] bool sees(std::string_view picture) const { return count(picture) > 0; }
    /// The box of the topmost sprite seen with that picture.
    [[nodiscard]] Rect boxOf(std::string_view picture) const;
    /// Whether what is painted of one upright sprite lies within that of another, above which it may be heaped.
    [[nodiscard]] bool sitsIn(std::string_view food, std::string_view vessel) const;
    /// Whether the topmost sprite with one picture is drawn after the topmost with the other.
    [[nodiscard]] bool isDrawnOver(std::string_view upper, std::string_view lower) const;
    [[nodiscard]] engine::Colour colourAt(Vec2 point) const;
    /// Points at which the canvas still hides something: food not yet bitten, or not yet spread on.
    [[nodiscard]] std::vector<Vec2> foodLeft() const;
    /// Saves a picture of this moment if the environment variable JOLLY_SHOTS names a folder.
    void look(std::string_view moment);

    // Waiting.
    void waitUntil(const Condition& done, std::string_view what, Seconds patience = 40s);
    void waitFor(std::string_view picture);
    /// Until the dish is at that step and takes touches.
    void waitForStep(int awaited);
    void waitForTouch();

    // Touching.
    void tapAt(Vec2 point);
    /// Taps the middle of a picture as soon as it can be touched and stands still.
    void tap(std::string_view picture);
    /// Taps a picture the moment its middle is in the window and touch is on, even if it is still sliding.
    void snatch(std::string_view picture);
    /// Waits for the hand to reach over a picture, and taps it there.
    void tapHinted(std::string_view picture);
    /// Keeps a finger under the hand's fingertip, and goes on along that path once the hand has gone.
    void followHand(const Condition& done);
    void drag(Vec2 from, Vec2 to);
    /// Rubs to and fro all over an area of the window.
    void rub(const Rect& area, const Condition& done);

    // Whole errands.
    /// From launch, or from the chooser, to a dish's screen.
    void choose(const Dish& dish);
    /// Taps only food that still shows, until the canvas is gone. Returns the number of bites.
    int eatWhatShows();

    /// A condition: the dish is no longer at the step at which it is now.
    [[nodiscard]] Condition stepChanges() const;

protected:
    [[noreturn]] void giveUp(std::string_view what) const;

    std::mt19937 whim;

private:
    [[nodiscard]] Vec2 fingertip() const;

    int picturesTaken = 0;
};
} // namespace support

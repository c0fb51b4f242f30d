#pragma once

#include "support/Cook.h"

namespace support
{
/// A player who understands nothing: it taps whatever shows, sliding things and the settings menu too, and scribbles
/// at any moment. The same seed gives the same game.
class Toddler : public Cook
{
public:
    using Cook::Cook;

    /// One tap, scribble or pause. It spares only the Back button, which would leave the dish.
    void fiddle();

    /// Fiddles from the chooser until the dish's end shows, and throws if that takes hours.
    void finish(const Dish& dish);

protected:
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(whim); }
    Vec2 somethingShown();
    [[nodiscard]] bool leavesDish(Vec2 point) const;

private:
    void scribble(Vec2 start);
};

/// Has toddlers finish a dish, each on the next size of window: six of them, or as many as JOLLY_SEEDS says.
/// Returns what stranded each one who did not.
std::vector<std::string> deadEnds(const Dish& dish);
} // namespace support

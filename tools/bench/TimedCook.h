#pragma once

#include "support/Cook.h"

#include <chrono>
#include <vector>

namespace bench
{
using Milliseconds = std::chrono::duration<double, std::milli>;

/// What was timed in one visit to a dish.
struct Timings
{
    /// Logic and drawing as a player sees it: what changed, presented to a window. The first is the one that took the
    /// tap, and so it decodes the first pictures.
    std::vector<Milliseconds> played;
    std::vector<Milliseconds> frames; ///< logic and drawing the whole frame, as after a resize: the worst case
    std::vector<Milliseconds> floors; ///< frames of nothing but the kitchen
    Milliseconds logic{};             ///< of all frames
};

/// A cook who draws every frame to completion, and times it. What the cook does between frames is not timed.
class TimedCook final : public support::Cook
{
public:
    enum class Floor
    {
        Timed,
        Skipped
    };

    TimedCook(engine::Vec2 window, Floor floor);

    /// The timings of the frames in a dish since the last call.
    Timings takeTimings();

private:
    void runFrame() override;
    void timeFloor();

    bool timesFloor;
    Timings timings;
};
} // namespace bench

#pragma once

#include "kit/DishScreen.h"

#include <optional>

/// An egg hops twice from its box, cracks over the bowl and turns up inside it. Points are points of the window.
struct EggToss
{
    Sprite& eggTray;
    Node& eggInBowl; ///< is shown as the shell goes, and grows to its full size
    Vec2 from;
    Vec2 over;                    ///< where it cracks
    std::optional<Vec2> bounce{}; ///< where the first hop ends, if not half way
    float firstHopHeight = 100;
    std::string_view crackSound = "CuttingVeg.mp3";

    /// Ends in the screen's CompleteedTask(). The step, the hand and the touch guard are left to the screen.
    void play(DishScreen& screen) const;
};

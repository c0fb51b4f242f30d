#pragma once

#include "kit/DishScreen.h"

#include <optional>

/// An egg hops twice from its tray, cracks over the bowl and turns up inside it. Points are points of the window,
/// heights are of the design.
struct EggToss
{
    Sprite& eggTray;
    Node& eggInBowl; ///< is shown as the shell goes
    Vec2 from;
    Vec2 over;                    ///< where it cracks
    std::optional<Vec2> bounce{}; ///< where the first hop ends, if not half way
    float firstHopHeight = 100;
    std::string_view crackSound = "CuttingVeg.mp3";
    std::string_view trayLeft = "burger_screen1_item61.png"; ///< what the tray shows once the egg has left it
    double eggScale = 1;
    std::string_view landingSound{}; ///< as the first hop ends, if any
    Callback cracked{};              ///< as the shell breaks, if anything

    /// The egg in the bowl grows to its full size, and the move ends in the screen's CompleteedTask(). The step, the
    /// hand and the touch guard are left to the screen.
    void play(DishScreen& screen) const;
    /// The move up to the moment when the egg shows in the bowl. The result is its timeline, for what follows.
    Timeline& crack(DishScreen& screen) const;
};

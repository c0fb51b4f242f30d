#pragma once

#include "kit/GameScreen.h"

/// The green arrow with which the child says that a stage is done.
class NextButton
{
public:
    NextButton(GameScreen& owner, Vec2 point, int z = 0);

    /// Shows the button after a rest, and has it pulse with the same rest between beats.
    void offer(Seconds rest);
    /// Shows the button at once, pulsing to that size and back without a rest.
    void pulse(double size, Seconds each);
    void withdraw();

    [[nodiscard]] bool tapped() const { return screen.tapped(sprite); }

    Sprite& sprite;

private:
    GameScreen& screen;
};

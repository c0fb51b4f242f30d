#pragma once

#include "app/SwitchScreen.h"
#include "kit/DishScreen.h"
#include "kit/Timing.h"

namespace support
{
inline constexpr DishStyle usualStyle{};

/// A dish with nothing to cook and no opening cover, which only counts what reaches it.
template <const DishStyle& style = usualStyle>
class PlainDish : public DishScreen
{
public:
    PlainDish() : DishScreen(style) {}

    int taps = 0;
    int moves = 0;
    std::vector<int> stepsInstructed;

private:
    void begin() override {}
    void TouchOnSprite() override { taps += menu.tap() ? 0 : 1; }
    void onTouchesMoved(Vec2 /*finger*/) override { ++moves; }
    void InstructionCall() override { stepsInstructed.push_back(step); }
};

/// Puts a screen on the stage at once.
template <typename Screen = PlainDish<>>
Screen& enter()
{
    switchTo<Screen>();
    engine::runtime().stage.betweenFrames();
    return dynamic_cast<Screen&>(*engine::runtime().stage.scene());
}

class OnPlainDish : public testing::Test
{
protected:
    explicit OnPlainDish(Vec2 window = {1136, 640}) : cook(window) {}

    Cook cook;
    PlainDish<>& dish = enter();
};
} // namespace support

/*
 * Bakes the waffles in the shut iron against a progress bar. shutIron() starts a repeating tick,
 * which fills the bar and, at its last count, stops itself and moves the step on to Baked;
 * openIron() then shows the finished waffles and covers the screen for the change to the plate.
 */
#include "dishes/waffles/Waffles_Screen.h"

namespace waffles
{
namespace
{
/// One for each percent of the bar.
constexpr int lastTick = 100;
} // namespace

Waffles_Screen::Clock Waffles_Screen::makeClock()
{
    // The bar is mapped as the iron is, so that it stays under it on every window.
    Sprite& frame = add({.picture = "Fish_timerImg_1.png", .at = place(675, 140), .z = 4, .hidden = true});
    auto& bar = frame.addChild(std::make_unique<engine::ProgressBar>("Fish_timerImg.png"));
    bar.setAnchor({0, 0});
    return {frame, bar};
}

void Waffles_Screen::shutIron()
{
    iron.body.setPicture("Waffles_Oven.png");
    iron.oil.hide();
    iron.waffles.hide();
    iron.body.animate().then(burst(place(665, 305), "smoke1.plist")).wait(2.5s).forever();
    iron.lights.show();
    iron.lights.animate()
        .frames({"Waffles_Oven_Light_1.png", "Waffles_Oven_Light_2.png", "Waffles_Oven_Light_3.png"}, 0.3s)
        .forever();
    // The bar gains one percent per tick, so the baking lasts 100 times 0.25s, which is 25
    // seconds.
    schedule(0.25s, [this] { TimerMain_CallDecrease_1(); });
}

void Waffles_Screen::TimerMain_CallDecrease_1()
{
    ++clock.bakeTicks;
    clock.bar.setPercentage(static_cast<float>(clock.bakeTicks));
    // The first tick brings the hidden frame into view, and tick 100 hides it again.
    clock.frame.setVisible(clock.bakeTicks < lastTick);
    CallSound("ClockSound.mp3");
    if (clock.bakeTicks < lastTick)
        return;

    stopSchedules();
    animate().then(station.sparkle({595, 300}));
    // No tap or finishStep() leads here, so the step, the touch and the hand are set directly.
    step = Baked;
    TouchEnable(true);
    HandMoveCall();
}

void Waffles_Screen::openIron()
{
    iron.body.setPicture("Waffles_Oven2.png");
    iron.firstWaffle.setPicture("Waffles_Oven_Flur1_Finel.png");
    iron.secondWaffle.setPicture("Waffles_Oven_Flur2_Finel.png");
    iron.waffles.show();
    animate().wait(2s).then(coverUp());
}
} // namespace waffles

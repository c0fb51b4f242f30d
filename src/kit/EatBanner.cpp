/*
 * Slides a pulsing sprite in while touch is locked, then lets a tap on it stop and hide it.
 */
#include "kit/EatBanner.h"

EatBanner::EatBanner(GameScreen& owner, Vec2 restPoint) :
    screen(owner), banner(screen.add({.picture = "New_TaoToEat.png", .at = restPoint, .z = 100, .hidden = true}))
{
    banner.animate().scaleTo(screen.fit(1.1), 0.5s).scaleTo(screen.fit(), 0.5s).forever();
}

void EatBanner::slideTo(Vec2 point, Callback arrived)
{
    screen.TouchEnable(false);
    // Runs beside the endless pulse. Its half second equals the wait on the screen's timeline
    // below, so `arrived` comes as the slide ends.
    banner.animate().show().moveTo(point, 0.5s);
    // On the screen's own timeline, so that dismissing the banner cannot cancel the meal.
    screen.animate().wait(0.5s).then(std::move(arrived), [this] { screen.TouchEnable(true); });
}

bool EatBanner::tap()
{
    if (!screen.tapped(banner))
        return false;
    hide();
    return true;
}

void EatBanner::hide()
{
    banner.stopAnimations();
    banner.hide();
}

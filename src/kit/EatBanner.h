#pragma once

#include "kit/GameScreen.h"

/// The invitation to eat that some dishes slide in, in place of the popup.
class EatBanner
{
public:
    EatBanner(GameScreen& owner, Vec2 restPoint);

    /// Locks touch, slides to a point of the window, runs `arrived` and unlocks touch.
    void slideTo(Vec2 point, Callback arrived);

    /// A tap on the banner dismisses it. True if the screen's present tap did.
    bool tap();
    void hide();

private:
    GameScreen& screen;
    Sprite& banner;
};

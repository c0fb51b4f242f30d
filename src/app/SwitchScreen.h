#pragma once

#include "engine/Runtime.h"
#include "kit/GameScreen.h"

/// Builds a screen to take over when the frame ends. If it cannot be built, the present screen stays.
template <std::derived_from<GameScreen> Screen>
void switchTo()
{
    engine::runtime().assets.releaseUnusedPictures();
    if (auto screen = GameScreen::create<Screen>())
        engine::runtime().stage.present(std::move(screen));
}

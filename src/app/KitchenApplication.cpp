/*
 * Opens the game on its loading screen at 60 frames a second, and lets the frame loop rest while
 * the game is in the background.
 */
#include "app/KitchenApplication.h"

#include "app/SwitchScreen.h"
#include "services/GameGlobals.h"
#include "shell/LoadingScreen.h"

engine::SurfaceAttributes KitchenApplication::surfaceAttributes() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool KitchenApplication::start()
{
    NEXT_GLOABAL = 1;
    engine::runtime().setFrameInterval(1.0s / 60);
    switchTo<LoadingScreen>();
    music::switchOn(true); // at every launch, whatever was chosen before
    return true;
}

void KitchenApplication::enterBackground()
{
    // With the loop stopped, runMainLoop() sleeps until the next event and draws nothing.
    engine::runtime().stopLoop();
}

void KitchenApplication::enterForeground()
{
    engine::runtime().startLoop();
}

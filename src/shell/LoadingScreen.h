#pragma once

#include "kit/GameScreen.h"

/// The game's name, for a moment, at every launch. It answers to nothing.
class LoadingScreen final : public GameScreen
{
    bool init() override;
    static void CallMainMenu();
};

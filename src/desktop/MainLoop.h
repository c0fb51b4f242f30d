#pragma once

#include "engine/Application.h"
#include "engine/Display.h"
#include "engine/Runtime.h"

namespace desktop
{
/// Runs a started game by the wall clock until it quits or its window is closed.
void runMainLoop(engine::Display& display, engine::Runtime& game, engine::Application& app);
} // namespace desktop

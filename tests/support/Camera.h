#pragma once

#include "engine/Display.h"

namespace support
{
/// The process's one off-screen display, opened when a test first looks at pixels, with a window of the size that the
/// first call gives.
engine::Display& camera(engine::Vec2 windowSize = {284, 160});
} // namespace support

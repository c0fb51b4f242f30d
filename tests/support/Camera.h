#pragma once

#include "engine/Display.h"

namespace support
{
/// The process's one off-screen display, opened when a test first looks at pixels.
engine::Display& camera();
} // namespace support

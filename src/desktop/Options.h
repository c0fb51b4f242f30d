/*
 * Holds what the command line can ask for, and what stands if it says nothing.
 */
#pragma once

#include "engine/Geometry.h"

#include <span>
#include <stdexcept>

namespace desktop
{
inline constexpr const char* usage = R"(usage: jolly-kitchen [--size WxH] [--fullscreen] [--help]

  --size WxH    lay the game out for a device of that size (1136x640 if not given)
  --fullscreen  fill the screen
  --help        show this text

The mouse or a touch screen is the finger. Escape goes back, and leaves the game from the title screen.
)";

struct Options
{
    // The usage text names this size too, so change both together.
    engine::Vec2 size{1136, 640};
    bool fullscreen = false;
    bool help = false;
};

// A type of its own lets main() answer with the usage text and exit code 2.
struct UsageError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Reads the words after the program's name. Throws UsageError.
Options parseOptions(std::span<char* const> words);
} // namespace desktop

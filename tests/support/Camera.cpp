#include "support/Camera.h"

namespace support
{
engine::Display& camera(engine::Vec2 windowSize)
{
    static engine::Display display({.size = windowSize, .mode = engine::Display::Mode::Offscreen});
    return display;
}
} // namespace support

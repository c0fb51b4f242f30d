/*
 * Opens the shared off-screen display on first use, and changes its window size for the life of a
 * guard object.
 */
#include "support/Camera.h"

namespace support
{
engine::Display& camera()
{
    static engine::Display display({.size = {284, 160}, .mode = engine::Display::Mode::Offscreen});
    return display;
}

CameraResized::CameraResized(engine::Vec2 windowSize) : before(camera().windowSize())
{
    camera().resize(windowSize);
}

CameraResized::~CameraResized()
{
    camera().resize(before);
}
} // namespace support

#pragma once

#include "engine/Display.h"

namespace support
{
/// The process's one off-screen display, opened when a test first looks at pixels, with a window of 284x160 points.
engine::Display& camera();

/// Gives the camera's window another size for as long as it lives, and then the size it had.
class CameraResized
{
public:
    explicit CameraResized(engine::Vec2 windowSize);
    CameraResized(const CameraResized&) = delete;
    CameraResized& operator=(const CameraResized&) = delete;
    ~CameraResized();

private:
    engine::Vec2 before;
};
} // namespace support

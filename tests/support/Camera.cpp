#include "support/Camera.h"

namespace support
{
engine::Display& camera()
{
    static engine::Display display({.mode = engine::Display::Mode::Offscreen});
    return display;
}
} // namespace support

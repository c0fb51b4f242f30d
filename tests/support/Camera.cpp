#include "support/Camera.h"

namespace support
{
engine::Display& camera()
{
    static engine::Display display({.size = {284, 160}, .mode = engine::Display::Mode::Offscreen});
    return display;
}
} // namespace support

#pragma once

// How a child gets through the batter station.

#include "support/Cook.h"

namespace support
{
/// Taps each item where the hand shows, and looks at what it is doing a little later.
inline void useInTurn(Cook& cook, std::initializer_list<std::string_view> items, Seconds lookAfter = 1.9s)
{
    for (const std::string_view item : items)
    {
        cook.tapHinted(item);
        cook.wait(lookAfter);
        cook.look(item.substr(0, item.find('.')));
    }
}
} // namespace support

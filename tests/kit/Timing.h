#pragma once

#include "support/Testing.h"

namespace support
{
/// Waits for something, and says how many seconds that took.
inline double secondsUntil(Cook& cook, const Cook::Condition& done)
{
    const Seconds start = cook.time();
    cook.waitUntil(done, "timing something");
    return (cook.time() - start).count();
}

inline double secondsLocked(Cook& cook)
{
    return secondsUntil(cook, [&] { return cook.canTouch(); });
}

/// Within the two frames that a tap takes.
inline auto IsAbout(double seconds)
{
    return testing::DoubleNear(seconds, 0.04);
}
} // namespace support

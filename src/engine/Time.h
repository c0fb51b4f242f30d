#pragma once

#include <chrono>
#include <cstdint>

namespace engine
{
using Seconds = std::chrono::duration<double>;

/// Game time is counted in whole units that divide both a frame and a millisecond, so that 0.85 s + 1 s and
/// 1.85 s are the same instant.
using GameTime = std::chrono::duration<std::int64_t, std::ratio<1, 600'000>>;

constexpr GameTime toGameTime(Seconds time)
{
    return std::chrono::round<GameTime>(time);
}

constexpr float inSeconds(GameTime time)
{
    return std::chrono::duration<float>(time).count();
}
} // namespace engine

#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <string_view>

namespace engine
{
/// Reads a size such as "1920x1080". Nothing if it is not one, or a side is not between 64 and 8192.
std::optional<Vec2> parseWindowSize(std::string_view text);

/// What parseWindowSize() takes, in words that follow "--size needs".
inline constexpr const char* windowSizeRule = "a width and a height from 64 to 8192, such as 1920x1080";
} // namespace engine

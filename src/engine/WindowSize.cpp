/*
 * Splits the text at its first x and accepts it only if both halves are whole numbers in range.
 */
#include "engine/WindowSize.h"

#include <charconv>

namespace engine
{
namespace
{
std::optional<int> parseSide(std::string_view text)
{
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The number must fill the text, so "64px" fails, as do an empty side and the "2x3" left from
    // "1x2x3".
    const bool valid = error == std::errc() && end == text.data() + text.size() && side >= 64 && side <= 8192;
    return valid ? std::optional(side) : std::nullopt;
}
} // namespace

std::optional<Vec2> parseWindowSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    return width && height ? std::optional(Vec2(*width, *height)) : std::nullopt;
}
} // namespace engine

#pragma once

#include <functional>
#include <optional>

namespace engine
{
/// Asks the driver of the window now drawn in how many frames ago its back buffer was shown: 1 for the last frame, 0
/// for pixels that were never shown. It gives nothing where the driver does not tell.
class BufferAge
{
public:
    /// Made once the window's context is current.
    BufferAge();

    [[nodiscard]] std::optional<int> operator()() const { return ask ? std::optional(ask()) : std::nullopt; }

private:
    std::function<int()> ask;
};
} // namespace engine

#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine
{
using Colour = glm::vec<4, std::uint8_t>;

/// Why a file could not be used. It never leaves the engine: see Assets::attempt.
struct LoadError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// A picture that would take more memory than it was given, which may show once there is more room.
struct TooLargeForItsRoom : LoadError
{
    TooLargeForItsRoom(glm::ivec2 size, const std::string& why) : LoadError(why), pixels(size) {}
    glm::ivec2 pixels;
};

/// Pixels in rows from the top, with straight alpha.
struct Image
{
    /// The game's largest pictures, its backgrounds, are 2272 pixels wide. A header that claims much more than that is
    /// damaged or hostile, and believing it could take gigabytes.
    static constexpr int longestSide = 4096;

    glm::ivec2 size{};
    std::vector<Colour> pixels;

    [[nodiscard]] Colour at(int x, int row) const
    {
        return pixels.at(static_cast<std::size_t>(row) * width() + static_cast<std::size_t>(x));
    }
    [[nodiscard]] std::size_t width() const { return static_cast<std::size_t>(size.x); }

    // Each of these throws LoadError.
    static glm::ivec2 sizeOfPng(const std::filesystem::path& file);
    static Image loadPng(const std::filesystem::path& file);
    /// White, centred lines of text.
    static Image ofText(const std::string& text, const std::filesystem::path& font, int pixelHeight);
    /// As loadPng(), but into the memory that this image already has, and refusing, from its header, a picture that
    /// would take more than that many bytes: that one throws TooLargeForItsRoom.
    void readPng(const std::filesystem::path& file, std::size_t mostBytes = SIZE_MAX);

    [[nodiscard]] bool savePng(const std::filesystem::path& file) const;
};
} // namespace engine

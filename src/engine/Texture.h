#pragma once

#include "engine/Geometry.h"
#include "engine/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
/// Pictures are stored at this many pixels per design point; every size that the engine reports is in points.
constexpr int pixelsPerPoint = 2;

/// Bytes that the pictures on show at once may take in all. The game's own take at most about 70 MB, so only damaged
/// or hostile files could come near it.
constexpr std::size_t mostBytesOnShow = 256'000'000;

enum class Blend
{
    Normal,
    StraightAlpha, ///< for a texture whose colours are not multiplied by its alpha
    Erase          ///< source factor zero, destination factor one minus source alpha
};

enum class Channels
{
    All,
    AlphaOnly
};

struct Texture;

/// The one thing that the engine draws: a region of a texture on a parallelogram.
struct Quad
{
    std::shared_ptr<Texture> texture;
    Transform shape{1};       ///< takes the unit square to the window
    Rect region = unitSquare; ///< in shares of the texture, from its bottom left
    Colour tint{255};
    Blend blend = Blend::Normal;
    Channels channels = Channels::All;
};

using DrawList = std::vector<Quad>;

/// Says how to get some pixels. Nobody gets them until a frame shows them, so the game also runs with no graphics.
struct Texture
{
    /// What the renderer keeps of a texture, for as long as the texture lives.
    struct Uploaded
    {
        virtual ~Uploaded() = default;
    };

    std::string name;
    Vec2 size{};

    /// A picture is decoded, perhaps on another thread beside other pictures, into the memory that `into` has. One
    /// that would take more than `mostBytes` is left undecoded, and gives its size in pixels so as to wait for more
    /// room. One that cannot be read has no pixels...
    std::function<std::optional<glm::ivec2>(Image& into, std::size_t mostBytes)> decode;
    /// ...and a canvas is painted, from what was drawn into it since it was last cleared.
    DrawList strokes;

    std::shared_ptr<Uploaded> uploaded;
    /// Once uploaded, it stays so for the rest of the game, even while nothing shows it.
    bool kept = false;
    /// While what this points to lives, a screen is about to show the picture again, and it stays uploaded.
    std::weak_ptr<const void> awaited;
};
} // namespace engine

#pragma once

#include "engine/Texture.h"
#include "engine/platform/Grid.h"

namespace engine
{
enum class Paint : std::uint8_t
{
    Clear,
    Mixed,
    Solid
};

/// Where a texture is clear and where it is solid, over its pixels.
using Coverage = Grid<Paint, 8>;

/// Whether a quad hides what lies behind the solid parts of its texture.
bool canHide(const Quad& quad);

/// A part of a quad that is worth drawing.
struct QuadPart
{
    Rect share; ///< of the quad
    Rect seen;  ///< the box around what can be seen of it
};

/// Is shown the quads of a frame from front to back, and tells how much of each can be seen.
class Sightlines
{
public:
    Sightlines(Vec2 areaSize, Vec2 pixelsPerUnit) : tiles(areaSize, Sight::Open), pixel(1.0f / pixelsPerUnit) {}

    /// Whether nothing in that box can be seen any more, as it is hidden or outside the area.
    [[nodiscard]] bool isBlocked(const Rect& box) const { return tiles.isAll(box, Sight::Blocked); }
    /// The part of a box around all that can still be seen in it, by whole tiles.
    [[nodiscard]] Rect unhidden(const Rect& box) const;

    /// Boxes around the parts of an upright quad that are neither clear nor hidden. Its solid parts block the view.
    std::vector<Rect> lookAt(const Quad& quad, const Coverage& coverage);
    /// The parts of a turned quad that are neither clear nor hidden: pieces of its own shape, about a block of tiles
    /// wide. Its solid parts block the view.
    std::vector<QuadPart> lookAtTurned(const Quad& quad, const Coverage& coverage);

private:
    /// Blocks the view behind the solid parts of a turned quad.
    void lookPast(const Quad& quad, const Coverage& coverage);

    enum class Sight : std::uint8_t
    {
        Open,
        Blocked
    };

    static constexpr int tileSide = 16;

    Grid<Sight, tileSide> tiles;
    Vec2 pixel;
};
} // namespace engine

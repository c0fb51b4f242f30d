#include "engine/platform/Sightlines.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <optional>
#include <utility>

namespace engine
{
namespace
{
Rect grown(const Rect& box, Vec2 margin)
{
    return {box.min - margin, box.max + margin};
}

bool encloses(const Rect& outer, const Rect& inner)
{
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// Boxes of tiles end at the edges of blocks of this many tiles a side. What changes in one block then leaves the
/// pieces drawn in the others as they were, and a window need draw only that block again.
constexpr int tilesPerBlock = 2;
} // namespace

bool canHide(const Quad& quad)
{
    return quad.tint.a == 255 && quad.blend != Blend::Erase && quad.channels == Channels::All;
}

std::vector<Rect> Sightlines::lookAt(const Quad& quad, const Coverage& coverage)
{
    constexpr float rounding = 0.01f;
    const Rect box = bounds(quad.shape, unitSquare);
    const Rect roomyBox = grown(box, Vec2(rounding));

    // Filtering reaches a little way beyond a tile, both on screen and in the texture.
    const Transform toTexels = onto(coverage.area) * onto(quad.region) * glm::inverse(quad.shape);
    const Vec2 scale(toTexels[0].x, toTexels[1].y);
    const Vec2 reach = glm::abs(scale) * pixel * 2.0f + 1.0f;
    const auto texelsUnder = [&](const Rect& tile) {
        const Vec2 middle = tile.centre() * scale + Vec2(toTexels[2]);
        return grown({middle, middle}, glm::abs(scale) * tile.size() / 2.0f + reach);
    };

    const bool allSolid = coverage.isAll(coverage.area, Paint::Solid);
    const bool hides = canHide(quad);
    const auto shows = [&](const Rect& tile, Paint paint) {
        return allSolid ? paint == Paint::Solid : coverage.isAll(texelsUnder(tile), paint);
    };

    // A few big boxes are drawn faster than many strips.
    BoxStack seen;
    const auto [first, end] = tiles.under(box);
    for (int y = first.y; y < end.y; ++y)
    {
        std::optional<Rect> strip;
        for (int x = first.x; x < end.x; ++x)
        {
            const Rect tile = tiles.boxOf(x, y);
            const bool open = tiles.at(x, y) == Sight::Open && !shows(tile, Paint::Clear);
            if (strip && (!open || x % tilesPerBlock == 0))
                seen.add(*std::exchange(strip, std::nullopt), y % tilesPerBlock == 0);
            if (!open)
                continue;
            strip = Rect{strip ? strip->min : tile.min, tile.max};
            if (hides && encloses(roomyBox, tile) && shows(tile, Paint::Solid))
                tiles.at(x, y) = Sight::Blocked;
        }
        if (strip)
            seen.add(*strip, y % tilesPerBlock == 0);
    }
    return std::move(seen.boxes);
}
} // namespace engine

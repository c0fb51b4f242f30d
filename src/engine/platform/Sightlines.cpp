/*
 * Finds which parts of each quad are worth drawing, on a grid of tiles that start open and become
 * blocked behind solid paint. Quads must come front to back, since each look reads what earlier
 * quads blocked and then blocks more for those behind. Upright quads are cut into boxes of tiles
 * and block as they go; turned ones are cut into pieces of their own shape and block in a separate
 * pass.
 */
#include "engine/platform/Sightlines.h"

#include "engine/platform/Mesh.h"

#include <glm/common.hpp>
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

/// The texels of a picture that a box of the area may show, where `toTexels` takes the area to them. Filtering
/// reaches a little way beyond the box, both on screen and in the texture.
Rect texelsUnder(const Rect& box, const Transform& toTexels, Vec2 pixel)
{
    const Vec2 middle(toTexels * glm::vec3(box.centre(), 1));
    const Vec2 reach = box.size() / 2.0f + pixel * 2.0f;
    // The absolute matrix entries give the upright box around a turned one. For a box 16 wide, a
    // pixel of 0.5 and two texels a unit, unturned, reach is 9 and across 18; the last texel makes
    // it 19 each way.
    const Vec2 across = glm::abs(Vec2(toTexels[0])) * reach.x + glm::abs(Vec2(toTexels[1])) * reach.y;
    return grown({middle, middle}, across + 1.0f);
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
    // Lets a tile that overruns the quad's edge by a float error still count as covered.
    constexpr float rounding = 0.01f;
    const Rect box = bounds(quad.shape, unitSquare);
    const Rect roomyBox = grown(box, Vec2(rounding));

    const Transform toTexels = onto(coverage.area) * onto(quad.region) * glm::inverse(quad.shape);
    const bool allSolid = coverage.isAll(coverage.area, Paint::Solid);
    const bool hides = canHide(quad);
    const auto shows = [&](const Rect& tile, Paint paint) {
        return allSolid ? paint == Paint::Solid : coverage.isAll(texelsUnder(tile, toTexels, pixel), paint);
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
            // A strip ends at a tile not worth drawing or at a block's edge: with blocks of two,
            // tiles 2 and 3 are added on reaching 4, which starts its own strip.
            if (strip && (!open || x % tilesPerBlock == 0))
                seen.add(*std::exchange(strip, std::nullopt), y % tilesPerBlock == 0);
            if (!open)
                continue;
            strip = Rect{strip ? strip->min : tile.min, tile.max};
            // Blocked only after the tile has joined this quad's own strip, so that it is lost
            // just to the quads behind. A tile covered in part stays open.
            if (hides && encloses(roomyBox, tile) && shows(tile, Paint::Solid))
                tiles.at(x, y) = Sight::Blocked;
        }
        if (strip)
            seen.add(*strip, y % tilesPerBlock == 0);
    }
    return std::move(seen.boxes);
}

Rect Sightlines::unhidden(const Rect& box) const
{
    Rect open = nowhere;
    const auto [first, end] = tiles.under(box);
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x)
            if (const Rect tile = tiles.boxOf(x, y); tiles.at(x, y) == Sight::Open)
                open = {glm::min(open.min, tile.min), glm::max(open.max, tile.max)};
    // Whole tiles may overrun the box: for one from 10 to 20 whose tile up to 16 is blocked, open
    // runs from 16 to 32 and is cut to 16 to 20.
    return intersection(open, box);
}

std::vector<QuadPart> Sightlines::lookAtTurned(const Quad& quad, const Coverage& coverage)
{
    const Transform toTexels = onto(coverage.area) * onto(quad.region) * glm::inverse(quad.shape);
    const Vec2 sides(glm::length(quad.shape[0]), glm::length(quad.shape[1]));
    // A side of 100 units makes ceil(100 / 32) = 4 pieces of 25, and a sliver still gets one.
    const glm::ivec2 count = glm::max(glm::ceil(sides / float{tileSide * tilesPerBlock}), 1.0f);
    std::vector<QuadPart> parts;
    for (int y = 0; y < count.y; ++y)
        for (int x = 0; x < count.x; ++x)
        {
            const Rect share{Vec2(x, y) / Vec2(count), Vec2(x + 1, y + 1) / Vec2(count)};
            const Rect box = bounds(quad.shape, share);
            if (!isBlocked(box) && !coverage.isAll(texelsUnder(box, toTexels, pixel), Paint::Clear))
                parts.push_back({share, unhidden(box)});
        }
    // Must follow the loop, or the quad would hide its own pieces.
    lookPast(quad, coverage);
    return parts;
}

void Sightlines::lookPast(const Quad& quad, const Coverage& coverage)
{
    if (!canHide(quad))
        return;
    const Transform toQuad = glm::inverse(quad.shape);
    const Transform toTexels = onto(coverage.area) * onto(quad.region) * toQuad;
    const bool allSolid = coverage.isAll(coverage.area, Paint::Solid);
    const auto [first, end] = tiles.under(bounds(quad.shape, unitSquare));
    // The unit square is convex, so the box around a tile in the quad's space fits in it just when
    // all four corners do.
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x)
            if (const Rect tile = tiles.boxOf(x, y);
                encloses(unitSquare, bounds(toQuad, tile)) &&
                (allSolid || coverage.isAll(texelsUnder(tile, toTexels, pixel), Paint::Solid)))
                tiles.at(x, y) = Sight::Blocked;
}
} // namespace engine

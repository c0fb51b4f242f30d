#pragma once

#include "engine/platform/GpuTexture.h"

#include <limits>
#include <vector>

namespace engine
{
struct Vertex
{
    Vec2 position; ///< in clip space
    Vec2 texturePoint;
    Colour tint;

    bool operator==(const Vertex&) const = default;
};

/// Neighbouring quads that need the same state are drawn by one call.
struct DrawState
{
    GpuTexture* texture;
    bool shrunk;
    Blend blend;
    Channels channels;
    bool opaque;

    bool operator==(const DrawState&) const = default;
};

/// Takes in whatever box it is widened to take in.
constexpr Rect nowhere{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};

struct Batch
{
    DrawState state;
    GLsizei vertexCount = 0;
    const Texture* picture = nullptr;
    Rect bound{}; ///< the destination's pixels that it may draw, where it is not empty
};

/// A frame made ready to draw: six vertices for each piece of a quad worth drawing, from the back.
struct Mesh
{
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    /// For each piece, in clip space, the box around the part of it that is not hidden behind a solid piece drawn
    /// later. Nothing else it draws can be seen.
    std::vector<Rect> seen;
    bool coversAll = false; ///< nothing that was there before shows through
};
} // namespace engine

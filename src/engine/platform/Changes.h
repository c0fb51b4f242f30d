#pragma once

#include "engine/platform/Mesh.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace engine
{
/// The pixels of a destination's viewport that may be drawn for a box in its clip space. The margin is for rounding.
Rect pixelsUnder(const Rect& clipBox, const Rect& viewport);

/// What a destination holds of the frames drawn into it, so that the next frame need be drawn only where it differs.
class ShownFrames
{
public:
    /// After this the next frame is drawn whole, as when the destination's pixels were lost.
    void forget() { known = false; }

    /// Takes in the frame about to be drawn into the destination, and gives the boxes of its pixels that must be drawn
    /// again: none when nothing changed, the whole destination when what it holds is not known.
    std::vector<Rect> takeIn(std::span<const Quad> frame, const Mesh& mesh, Vec2 gameSize,
                             const Destination& destination);

    /// Whether the destination still holds the last frame when the next is drawn. If not, a frame that differs at
    /// all is drawn whole, and one that does not is still left out.
    bool keepsLastFrame = true;

private:
    /// A part of a quad as it is drawn. The same piece drawn over the same pieces gives the same pixels, but where
    /// its texture is a canvas that was painted on since.
    struct Piece
    {
        const Texture* picture;
        bool shrunk;
        Blend blend;
        Channels channels;
        bool opaque;
        std::array<Vertex, 6> corners;

        bool operator==(const Piece&) const = default;
    };

    static std::vector<Piece> piecesOf(const Mesh& mesh);
    /// Boxes of the destination's pixels, around all that differs between two frames and all that was painted.
    static std::vector<Rect> changedBoxes(std::span<const Piece> before, std::span<const Piece> after,
                                          std::span<const Rect> painted, const Destination& destination);
    /// The destination's pixels that show strokes painted on a canvas since it was last shown there.
    [[nodiscard]] std::vector<Rect> freshPaint(std::span<const Quad> frame, Vec2 gameSize,
                                               const Destination& destination) const;

    bool known = false;
    Destination heldBy{}; ///< the destination that holds the pieces
    std::vector<Piece> pieces;
    /// Keeps the textures' addresses from being taken by others while their pieces are remembered.
    std::vector<std::weak_ptr<Texture>> textures;
    /// The canvases shown, and how many strokes each had then.
    std::vector<std::pair<const Texture*, std::size_t>> canvases;
};
} // namespace engine

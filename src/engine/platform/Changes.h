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

/// The pieces of a mesh that meet each of the boxes, each bound to draw only within its box. Each box of the
/// destination's pixels then costs only what is drawn in it, and none of them lie over another.
Mesh cutOut(const Mesh& mesh, std::span<const Rect> boxes, const Destination& destination);

/// What a destination holds of the frames drawn into it, so that the next frame need be drawn only where it differs.
class ShownFrames
{
public:
    /// After this the next frame is drawn whole, as when the destination's pixels were lost.
    void forget()
    {
        known = false;
        recentChanges.clear();
    }

    /// Takes in the frame about to be drawn into the destination, and gives the boxes of its pixels that must be drawn
    /// again: none when nothing changed, the whole destination when what it holds is not known. The destination holds
    /// the frame taken in `age` frames ago, or, at 0, pixels of no known frame.
    std::vector<Rect> takeIn(std::span<const Quad> frame, const Mesh& mesh, Vec2 gameSize,
                             const Destination& destination, int age);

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
        Rect seen; ///< in clip space, the box around where it can be seen

        bool operator==(const Piece&) const = default;
    };

    /// A destination as old as this is drawn whole.
    static constexpr int oldestAge = 4;

    /// Into the memory that `pieces` already has.
    static void piecesOf(const Mesh& mesh, std::vector<Piece>& pieces);
    /// Boxes of the destination's pixels, around all that differs between two frames and all that was painted, and
    /// all that changed in the frames before the last that the destination does not hold.
    [[nodiscard]] std::vector<Rect> changedBoxes(std::span<const Piece> before, std::span<const Piece> after,
                                                 std::span<const Rect> painted, const Destination& destination,
                                                 int age);
    /// The destination's pixels that show strokes painted on a canvas since it was last shown there.
    [[nodiscard]] std::vector<Rect> freshPaint(std::span<const Quad> frame, Vec2 gameSize,
                                               const Destination& destination) const;

    bool known = false;
    Destination heldBy{}; ///< the destination that holds the pieces
    std::vector<Piece> pieces;
    std::vector<Piece> latest; ///< the pieces of the frame taken in, and after that the memory for the next frame's
    /// Keeps the textures' addresses from being taken by others while their pieces are remembered.
    std::vector<std::weak_ptr<Texture>> textures;
    /// The boxes that changed in each of the last few frames, from the latest, or the whole destination for a frame
    /// drawn whole. A destination that holds an older frame is drawn again where any frame since changed: just the
    /// union of these, where the boxes drawn again for a destination that was older still would take in more.
    std::vector<std::vector<Rect>> recentChanges;
    /// The canvases shown, and how many strokes each had then.
    std::vector<std::pair<const Texture*, std::size_t>> canvases;
};
} // namespace engine

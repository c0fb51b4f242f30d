#pragma once

#include "engine/platform/TextureStore.h"

#include <array>
#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace engine
{
/// Draws quads with OpenGL ES 2. It is written to be quick without a graphics card, where every pixel touched
/// costs time: it leaves out what is off screen, clear, or hidden behind something solid.
class Renderer
{
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    void draw(std::span<const Quad> frame, Vec2 gameSize, const Destination& destination);

    class Shown;
    /// As draw(), but draws only where the frame differs from what `shown` says the destination holds, and then
    /// holds this frame. Returns the number of pixels drawn.
    std::size_t drawChanges(std::span<const Quad> frame, Vec2 gameSize, const Destination& destination, Shown& shown);

private:
    struct Vertex
    {
        Vec2 position;
        Vec2 texturePoint;
        Colour tint;

        bool operator==(const Vertex&) const = default;
    };

    /// Neighbouring quads that need the same state are drawn by one call.
    struct State
    {
        GpuTexture* texture;
        bool shrunk;
        Blend blend;
        Channels channels;
        bool opaque;

        bool operator==(const State&) const = default;
    };

    /// Takes in whatever box it is widened to take in.
    static constexpr Rect nowhere{Vec2(std::numeric_limits<float>::infinity()),
                                  Vec2(-std::numeric_limits<float>::infinity())};

    struct Batch
    {
        State state;
        GLsizei vertexCount = 0;
        const Texture* picture = nullptr;
        Rect reach = nowhere; ///< of its vertices, in clip space
    };

    struct Mesh
    {
        std::vector<Vertex> vertices;
        std::vector<Batch> batches;
        bool coversAll = false; ///< nothing that was there before shows through
    };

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

    GpuTexture& upload(const std::shared_ptr<Texture>& texture, Vec2 pixelsPerUnit);
    void paint(RenderTarget& canvas, std::span<const Quad> strokes, Vec2 areaSize, Vec2 pixelsPerUnit);
    Mesh build(std::span<const Quad> quads, Vec2 areaSize, Vec2 pixelsPerUnit);
    /// As build(), but leaves out the pictures not yet uploaded, and adds them to `newcomers`.
    Mesh arrange(std::span<const Quad> quads, Vec2 areaSize, Vec2 pixelsPerUnit,
                 std::vector<TextureStore::Newcomer>& newcomers);
    static void submit(const Mesh& mesh, const Destination& destination);
    static void load(const Mesh& mesh, const Destination& destination);
    static void drawBatches(const Mesh& mesh, const std::function<bool(const Batch&)>& wanted);
    static void clear(const Mesh& mesh, const Destination& destination);
    static std::vector<Piece> piecesOf(const Mesh& mesh);
    /// Boxes of the destination's pixels, around all that differs between two frames and all that was painted.
    static std::vector<Rect> changedBoxes(std::span<const Piece> before, std::span<const Piece> after,
                                          std::span<const Rect> painted, const Destination& destination);
    /// The destination's pixels that show strokes painted on a canvas since it was last shown there.
    static std::vector<Rect> freshPaint(std::span<const Quad> frame, Vec2 gameSize, const Destination& destination,
                                        const Shown& shown);

    TextureStore pictures;
    GLuint program = 0;
    GLuint buffer = 0;
};

/// What a destination holds of the frames drawn into it with Renderer::drawChanges().
class Renderer::Shown
{
public:
    /// After this the next frame is drawn whole, as when the destination's pixels were lost.
    void forget() { known = false; }

    /// Whether the destination still holds the last frame when the next is drawn. If not, a frame that differs at
    /// all is drawn whole, and one that does not is still left out.
    bool keepsLastFrame = true;

private:
    friend class Renderer;

    bool known = false;
    Destination destination{};
    std::vector<Piece> pieces;
    /// Keeps the textures' addresses from being taken by others while their pieces are remembered.
    std::vector<std::weak_ptr<Texture>> textures;
    /// The canvases shown, and how many strokes each had then.
    std::vector<std::pair<const Texture*, std::size_t>> canvases;
};
} // namespace engine

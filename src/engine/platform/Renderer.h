#pragma once

#include "engine/platform/TextureStore.h"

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

private:
    struct Vertex
    {
        Vec2 position;
        Vec2 texturePoint;
        Colour tint;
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

    struct Batch
    {
        State state;
        GLsizei vertexCount = 0;
    };

    struct Mesh
    {
        std::vector<Vertex> vertices;
        std::vector<Batch> batches;
        bool coversAll = false; ///< nothing that was there before shows through
    };

    GpuTexture& upload(const std::shared_ptr<Texture>& texture, Vec2 pixelsPerUnit);
    void paint(RenderTarget& canvas, std::span<const Quad> strokes, Vec2 areaSize, Vec2 pixelsPerUnit);
    Mesh build(std::span<const Quad> quads, Vec2 areaSize, Vec2 pixelsPerUnit);
    static void submit(const Mesh& mesh, const Destination& destination);

    TextureStore pictures;
    GLuint program = 0;
    GLuint buffer = 0;
};
} // namespace engine

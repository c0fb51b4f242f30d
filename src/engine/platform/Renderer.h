#pragma once

#include "engine/platform/Changes.h"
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

    /// Has the driver build one more of the shaders that it makes mipmaps with, until it has them all, so that no
    /// later frame waits for one. Each holds up the frame it is built in, so this is called after each frame is shown.
    void buildNextMipmapShader();

    void limitPictures(std::size_t bytes) { pictures.limit = bytes; }

    void draw(std::span<const Quad> frame, Vec2 gameSize, const Destination& destination);

    /// As draw(), but draws only where the frame differs from what `shown` says the destination holds, and then
    /// holds this frame. The destination holds the frame drawn `age` frames ago, or at 0 none. Returns the number of
    /// pixels drawn.
    std::size_t drawChanges(std::span<const Quad> frame, Vec2 gameSize, const Destination& destination,
                            ShownFrames& shown, int age);

private:
    GpuTexture& upload(const std::shared_ptr<Texture>& texture, Vec2 pixelsPerUnit);
    void paint(RenderTarget& canvas, std::span<const Quad> strokes, Vec2 areaSize, Vec2 pixelsPerUnit);
    Mesh build(std::span<const Quad> quads, Vec2 areaSize, Vec2 pixelsPerUnit);
    /// As build(), but leaves out the pictures not yet uploaded, and adds them to `newcomers`.
    Mesh arrange(std::span<const Quad> quads, Vec2 areaSize, Vec2 pixelsPerUnit,
                 std::vector<TextureStore::Newcomer>& newcomers);
    /// Whether the quad is drawn shrunk, with its texture's mipmaps.
    bool drawsShrunk(const Quad& quad, const GpuTexture& texture, Vec2 pixelsPerUnit);
    static void submit(const Mesh& mesh, const Destination& destination);
    /// Points the driver at the destination and hands it the mesh's vertices, ready for drawBatches().
    static void sendVertices(const Mesh& mesh, const Destination& destination);
    /// Draws each batch within its bound, where it has one; the scissor test must then be on.
    static void drawBatches(const Mesh& mesh);
    static void clear(const Mesh& mesh, const Destination& destination);

    TextureStore pictures;
    GLuint program = 0;
    GLuint buffer = 0;
    int nextMipmapShader = 0;
    /// The one picture given mipmaps in the frame being drawn, if any.
    const GpuTexture* mipmappedInFrame = nullptr;
};
} // namespace engine

#pragma once

#include "engine/platform/Sightlines.h"

#include <GLES2/gl2.h>

namespace engine
{
inline Colour premultiplied(Colour colour)
{
    return {(glm::uvec3(colour) * unsigned{colour.a} + 127U) / 255U, colour.a};
}

/// Where quads are drawn: the game fills the viewport, which is in pixels of the framebuffer.
struct Destination
{
    GLuint framebuffer;
    glm::ivec2 size;
    Rect viewport;
};

/// A picture made ready to upload: turned bottom row first, and with its colours multiplied by its alpha so that
/// filtering leaves no dark fringe. It needs no graphics, so any thread can make one.
struct Prepared
{
    Prepared() = default;
    /// With `mipmapped`, it also has the smaller copies that drawing it shrunk needs.
    explicit Prepared(Image picture, bool mipmapped = false);

    /// Makes the picture just decoded into `image` ready, in the memory of the mipmaps made before.
    void prepare(bool mipmapped);

    Image image;
    std::vector<Image> mipmaps; ///< each half the size of the one before, down to a single pixel
    Coverage coverage{{0, 0}, Paint::Mixed};
    bool opaque = false;
};

/// A texture in the graphics card's memory, with its bottom row first.
class GpuTexture : public Texture::Uploaded
{
public:
    explicit GpuTexture(const Prepared& picture);
    /// The same, into the memory of a backdrop of that size which is no longer needed.
    GpuTexture(const Prepared& picture, GpuTexture& spent);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture() override;

    /// Mipmaps take memory and slow every pixel, so they are made and used only for drawing a picture `shrunk`.
    void bind(bool shrunk);
    /// Whether a picture of that size is given mipmaps to be drawn shrunk.
    static bool hasMipmapsWhenShrunk(glm::ivec2 size);
    /// Has the driver build now one of the shaders that it would otherwise build, in a tenth of a second, the first
    /// time a picture of that kind is drawn shrunk: the frame that a child waits for is not held up by it. False once
    /// there are no more kinds.
    static bool buildMipmapShader(int kind);

    [[nodiscard]] bool isBackdrop() const;
    /// Whether drawing it shrunk would first make its mipmaps, which takes milliseconds for a large picture.
    [[nodiscard]] bool awaitsMipmaps() const { return canMipmap && !hasMipmaps; }

    glm::ivec2 size;
    Coverage coverage;
    bool opaque = false;
    std::uint64_t lastShown = 0; ///< the number of a frame

protected:
    explicit GpuTexture(glm::ivec2 pixels);

    GLuint handle = 0;

private:
    bool canMipmap = false;
    bool hasMipmaps = false;
};

/// A texture that can be drawn into. It starts transparent.
class RenderTarget final : public GpuTexture
{
public:
    explicit RenderTarget(glm::ivec2 pixels);
    ~RenderTarget() override;

    [[nodiscard]] Destination destination() const { return {framebuffer, size, {{0, 0}, size}}; }
    [[nodiscard]] Image read() const;

    std::size_t strokesPainted = 0;

private:
    GLuint framebuffer = 0;
};
} // namespace engine

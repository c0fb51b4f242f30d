#pragma once

#include "engine/Texture.h"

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

/// A texture in the graphics card's memory, with its bottom row first.
class GpuTexture : public Texture::Uploaded
{
public:
    /// Uploads a picture, with its colours multiplied by its alpha so that filtering leaves no dark fringe.
    explicit GpuTexture(Image image);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture() override;

    GLuint handle = 0;
    glm::ivec2 size;
    Rect painted = unitSquare; ///< the share of it that is not wholly clear
    bool opaque = false;

protected:
    explicit GpuTexture(glm::ivec2 pixels);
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

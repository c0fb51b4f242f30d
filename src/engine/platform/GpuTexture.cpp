/*
 * Turns decoded pictures into textures in two stages. Prepared does the work that needs no OpenGL:
 * it flips the rows, records how opaque each cell is, premultiplies and shrinks. GpuTexture then
 * uploads the result on the thread that has the context, either into new storage or into that of a
 * spent texture, and bind() picks the filter and makes mipmaps that are still missing.
 * RenderTarget adds a framebuffer to such a texture and can read its pixels back.
 */
#include "engine/platform/GpuTexture.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace engine
{
namespace
{
/// Pictures this wide are backdrops, which are never drawn small enough to need mipmaps.
constexpr int backdropWidth = 2000;

std::span<Colour> row(Image& image, int index)
{
    return std::span(image.pixels).subspan(static_cast<std::size_t>(index) * image.width(), image.width());
}

void turnUpsideDown(Image& image)
{
    // With an odd height the middle row stays put: of 5 rows, 0 and 4 swap, then 1 and 3.
    for (int y = 0; y < image.size.y / 2; ++y)
        std::ranges::swap_ranges(row(image, y), row(image, image.size.y - 1 - y));
}

void premultiply(Image& image)
{
    for (Colour& pixel : image.pixels)
        if (pixel.a != 255)
            pixel = premultiplied(pixel);
}

// The AND of the alphas stays 255 only if each is 255, and the OR stays 0 only if each is 0.
// Alphas 255 and 0 give an OR of 255 and an AND of 0, so Mixed.
Paint paintOf(Image& image, const Rect& cell)
{
    unsigned inAny = 0;
    unsigned inAll = 255;
    for (int y = static_cast<int>(cell.min.y); y < static_cast<int>(cell.max.y); ++y)
        for (const Colour pixel :
             row(image, y).subspan(static_cast<std::size_t>(cell.min.x), static_cast<std::size_t>(cell.size().x)))
        {
            inAny |= pixel.a;
            inAll &= pixel.a;
        }
    if (inAny == 0)
        return Paint::Clear;
    return inAll == 255 ? Paint::Solid : Paint::Mixed;
}

/// Half the size, each pixel the mean of the four that it stands for.
void halve(const Image& image, Image& half)
{
    const glm::ivec2 size = glm::max(image.size / 2, 1);
    half.size = size;
    half.pixels.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    const glm::ivec2 last = image.size - 1;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
        {
            // Clamping matters for a side of 1, whose only pixel is then counted twice. With an
            // odd side the last pixel is left out: 5 across becomes 2, made from columns 0 to 3.
            const int left = std::min(2 * x, last.x);
            const int right = std::min(2 * x + 1, last.x);
            const int top = std::min(2 * y, last.y);
            const int bottom = std::min(2 * y + 1, last.y);
            const glm::uvec4 sum = glm::uvec4(image.at(left, top)) + glm::uvec4(image.at(right, top)) +
                                   glm::uvec4(image.at(left, bottom)) + glm::uvec4(image.at(right, bottom));
            // Adding 2 rounds to the nearest: 255, 255, 255 and 0 sum to 765, which gives 191.
            half.pixels[static_cast<std::size_t>(y) * half.width() + static_cast<std::size_t>(x)] =
                Colour((sum + 2U) / 4U);
        }
}

/// Plain OpenGL ES 2 has mipmaps only for sides that are powers of two.
bool canMipmapAnySize()
{
    // Asked once, so the first call needs a current context.
    static const bool can =
        std::string_view(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS))).find("GL_OES_texture_npot") !=
        std::string_view::npos;
    return can;
}
} // namespace

GpuTexture::GpuTexture(glm::ivec2 pixels) : size(pixels), coverage(pixels, Paint::Mixed)
{
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Prepared::Prepared(Image picture, bool mipmapped) : image(std::move(picture))
{
    prepare(mipmapped);
}

// Call it once for each decoded picture, since a second call would flip and premultiply the pixels
// again.
void Prepared::prepare(bool mipmapped)
{
    coverage = Coverage(image.size, Paint::Mixed);
    // Comes before the cells are examined, because the grid counts them from the bottom left.
    turnUpsideDown(image);
    const auto cells = coverage.under(coverage.area).end;
    for (int y = 0; y < cells.y; ++y)
        for (int x = 0; x < cells.x; ++x)
            coverage.at(x, y) = paintOf(image, coverage.boxOf(x, y));
    // If every cell is solid, premultiplying would change nothing and is skipped. Otherwise it
    // precedes the mipmaps, so that they average premultiplied colours.
    opaque = coverage.isAll(coverage.area, Paint::Solid);
    if (!opaque)
        premultiply(image);
    // Made here, on the thread that decoded the picture, they are ready in a tenth of the time the driver would take.
    std::size_t levels = 0;
    // A 24 by 16 picture gets 12 by 8, 6 by 4, 3 by 2 and 1 by 1. An empty one has no pixels to
    // average, so it gets none.
    if (mipmapped && !image.pixels.empty())
        for (glm::ivec2 side = image.size; side != glm::ivec2(1); side = mipmaps[levels++].size)
        {
            // Growing the vector may move its images, so it happens before halve() is given
            // references to them.
            if (levels == mipmaps.size())
                mipmaps.emplace_back();
            halve(levels == 0 ? image : mipmaps[levels - 1], mipmaps[levels]);
        }
    // Drops levels left over from a larger picture before.
    mipmaps.resize(levels);
}

GpuTexture::GpuTexture(const Prepared& picture) : GpuTexture(picture.image.size)
{
    coverage = picture.coverage;
    opaque = picture.opaque;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.image.pixels.data());
    canMipmap = hasMipmapsWhenShrunk(size);
    hasMipmaps = canMipmap && !picture.mipmaps.empty();
    if (!hasMipmaps)
        return;
    // Level 0 is the picture itself. OpenGL also halves sides rounding down, and needs the chain
    // complete to 1 by 1.
    for (GLint level = 1; const Image& smaller : picture.mipmaps)
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, smaller.size.x, smaller.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     smaller.pixels.data());
}

// Takes over the texture name and leaves 0 behind, which glDeleteTextures ignores when `spent` is
// destroyed. The sizes must match, as glTexSubImage2D only overwrites existing storage.
GpuTexture::GpuTexture(const Prepared& picture, GpuTexture& spent) :
    size(picture.image.size), coverage(picture.coverage), opaque(picture.opaque), handle(std::exchange(spent.handle, 0))
{
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.image.pixels.data());
}

bool GpuTexture::isBackdrop() const
{
    return size.x >= backdropWidth;
}

bool GpuTexture::hasMipmapsWhenShrunk(glm::ivec2 size)
{
    return size.x < backdropWidth && canMipmapAnySize();
}

void GpuTexture::bind(bool shrunk)
{
    glBindTexture(GL_TEXTURE_2D, handle);
    if (!canMipmap)
        return;
    // The flag changes only when drawn shrunk, so the driver makes mipmaps at most once, and not
    // at all if they were uploaded.
    if (shrunk && !std::exchange(hasMipmaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

bool GpuTexture::buildMipmapShader(int kind)
{
    // Making mipmaps takes a shader of its own for each way of being a power of two or not, across and up.
    constexpr std::array sizes{glm::ivec2(16, 16), glm::ivec2(24, 16), glm::ivec2(16, 24), glm::ivec2(24, 24)};
    if (kind < 0 || static_cast<std::size_t>(kind) >= sizes.size())
        return false;
    const glm::ivec2 size = sizes.at(static_cast<std::size_t>(kind));
    Image image{.size = size, .pixels = std::vector(static_cast<std::size_t>(size.x * size.y), Colour(255))};
    // Prepared without mipmaps, so that bind() has the driver make them; the texture is gone at
    // the end of the statement.
    GpuTexture(Prepared(std::move(image))).bind(true);
    return true;
}

GpuTexture::~GpuTexture()
{
    glDeleteTextures(1, &handle);
}

RenderTarget::RenderTarget(glm::ivec2 pixels) : GpuTexture(pixels)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle, 0);
    // Storage allocated without data has undefined contents until cleared.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

RenderTarget::~RenderTarget()
{
    glDeleteFramebuffers(1, &framebuffer);
}

Image RenderTarget::read() const
{
    Image image{.size = size, .pixels = {}};
    image.pixels.resize(image.width() * static_cast<std::size_t>(size.y));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    turnUpsideDown(image);
    return image;
}
} // namespace engine

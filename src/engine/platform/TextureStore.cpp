#include "engine/platform/TextureStore.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine
{
namespace
{
GpuTexture& onCard(const Texture& picture)
{
    return dynamic_cast<GpuTexture&>(*picture.uploaded);
}

std::size_t bytesOf(const Texture& picture)
{
    const Vec2 pixels = picture.size * float{pixelsPerPoint};
    return static_cast<std::size_t>(pixels.x * pixels.y) * sizeof(Colour);
}
} // namespace

TextureStore::TextureStore()
{
#ifdef __GLIBC__
    // Left alone, the allocator comes to keep pictures on its heap, and never hands back the holes that they leave.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 2 * 1024 * 1024);
#endif
}

void TextureStore::startFrame()
{
    ++frame;
    makeRoom(0);
}

GpuTexture& TextureStore::show(const std::shared_ptr<Texture>& picture)
{
    if (!picture->uploaded)
    {
        makeRoom(bytesOf(*picture));
        picture->decode(decoded);
        picture->uploaded = std::make_unique<GpuTexture>(decoded);
        held.push_back(picture);
    }
    GpuTexture& texture = onCard(*picture);
    texture.lastShown = frame;
    return texture;
}

void TextureStore::makeRoom(std::size_t wanted)
{
    std::erase_if(held, [](const auto& entry) { return entry.expired(); });
    std::size_t bytes = wanted;
    for (const auto& entry : held)
        bytes += bytesOf(*entry.lock());
    if (bytes <= budget)
        return;

    const auto lastShown = [](const auto& entry) { return onCard(*entry.lock()).lastShown; };
    std::ranges::sort(held, std::greater(), lastShown);
    // What the last frame showed is likely still to come in this one.
    for (; bytes > budget && !held.empty() && lastShown(held.back()) + 1 < frame; held.pop_back())
    {
        const std::shared_ptr<Texture> stalest = held.back().lock();
        bytes -= bytesOf(*stalest);
        stalest->uploaded.reset();
    }
}
} // namespace engine

#include "engine/platform/TextureStore.h"

#include <algorithm>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine
{
namespace
{
std::size_t bytesOf(Vec2 pixels)
{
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
    spare.reset();
    for (const auto& [picture, texture] : held)
        if (picture.expired() && texture->isBackdrop())
            spare = texture;
    makeRoom(0);
}

GpuTexture& TextureStore::show(const std::shared_ptr<Texture>& picture)
{
    if (!picture->uploaded)
    {
        makeRoom(bytesOf(picture->size * float{pixelsPerPoint}));
        picture->decode(decoded);
        const bool fitsSpare = spare && spare->size == decoded.size;
        held.push_back({picture, fitsSpare ? std::make_shared<GpuTexture>(decoded, *std::exchange(spare, nullptr))
                                           : std::make_shared<GpuTexture>(decoded)});
        picture->uploaded = held.back().texture;
    }
    auto& texture = dynamic_cast<GpuTexture&>(*picture->uploaded);
    texture.lastShown = frame;
    return texture;
}

void TextureStore::makeRoom(std::size_t wanted)
{
    std::erase_if(held, [](const Held& entry) { return entry.picture.expired(); });
    std::size_t bytes = wanted;
    for (const Held& entry : held)
        bytes += bytesOf(entry.texture->size);
    if (bytes <= budget)
        return;

    const auto lastShown = [](const Held& entry) { return entry.texture->lastShown; };
    std::ranges::sort(held, std::greater(), lastShown);
    // What the last frame showed is likely still to come in this one.
    for (; bytes > budget && !held.empty() && lastShown(held.back()) + 1 < frame; held.pop_back())
    {
        bytes -= bytesOf(held.back().texture->size);
        held.back().picture.lock()->uploaded.reset();
    }
}
} // namespace engine

#include "engine/platform/TextureStore.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>
#include <thread>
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
        showAll({&picture, 1});
    auto& texture = dynamic_cast<GpuTexture&>(*picture->uploaded);
    texture.lastShown = frame;
    return texture;
}

void TextureStore::showAll(std::span<const std::shared_ptr<Texture>> pictures)
{
    std::size_t bytes = 0;
    for (const auto& picture : pictures)
        bytes += bytesOf(picture->size * float{pixelsPerPoint});
    makeRoom(bytes);

    if (pictures.size() == 1)
    {
        pictures[0]->decode(decoded);
        Prepared ready(std::move(decoded));
        upload(pictures[0], ready);
        decoded = std::move(ready.image);
        return;
    }

    std::vector<std::optional<Prepared>> ready(pictures.size());
    std::vector<std::exception_ptr> faults(pictures.size());
    std::atomic<std::size_t> next = 0;
    const auto prepareRest = [&] {
        for (std::size_t i = next++; i < pictures.size(); i = next++)
            try
            {
                Image image;
                pictures[i]->decode(image);
                ready[i].emplace(std::move(image));
            }
            catch (...)
            {
                faults[i] = std::current_exception();
            }
    };
    {
        std::vector<std::jthread> helpers;
        while (helpers.size() + 1 < std::min<std::size_t>(pictures.size(), std::thread::hardware_concurrency()))
            helpers.emplace_back(prepareRest);
        prepareRest();
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
    {
        if (faults[i])
            std::rethrow_exception(faults[i]);
        upload(pictures[i], *ready[i]);
        ready[i].reset();
    }
}

void TextureStore::upload(const std::shared_ptr<Texture>& picture, const Prepared& ready)
{
    const bool fitsSpare = spare && spare->size == ready.image.size;
    held.push_back({picture, fitsSpare ? std::make_shared<GpuTexture>(ready, *std::exchange(spare, nullptr))
                                       : std::make_shared<GpuTexture>(ready)});
    picture->uploaded = held.back().texture;
    held.back().texture->lastShown = frame; // so that making room for the frame's next picture leaves this one be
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

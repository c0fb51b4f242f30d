#include "engine/platform/TextureStore.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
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

/// Says which pictures other threads have made ready, in the order that they come.
class Arrivals
{
public:
    void add(std::size_t picture)
    {
        {
            const std::scoped_lock lock(guard);
            waiting.push_back(picture);
        }
        arrived.notify_one();
    }

    /// Waits for at least one.
    std::vector<std::size_t> take()
    {
        std::unique_lock lock(guard);
        arrived.wait(lock, [this] { return !waiting.empty(); });
        return std::exchange(waiting, {});
    }

private:
    std::mutex guard;
    std::condition_variable arrived;
    std::vector<std::size_t> waiting;
};
} // namespace

TextureStore::TextureStore()
{
#ifdef __GLIBC__
    // Left alone, the allocator comes to keep pictures on its heap, and never hands back the holes that they leave.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 2 * 1024 * 1024);
    // The threads that decode pictures would each get a heap of their own, and keep what they free there.
    mallopt(M_ARENA_MAX, 1);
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
    auto& texture = dynamic_cast<GpuTexture&>(*picture->uploaded);
    texture.lastShown = frame;
    return texture;
}

void TextureStore::showAll(std::span<const Newcomer> pictures)
{
    std::size_t bytes = 0;
    for (const auto& [picture, shrunk] : pictures)
        bytes += bytesOf(picture->size * float{pixelsPerPoint});
    makeRoom(bytes);
    // Only this thread may ask the driver.
    const auto mipmapped = [&](const Newcomer& newcomer) {
        return newcomer.shrunk && GpuTexture::hasMipmapsWhenShrunk(newcomer.picture->size * float{pixelsPerPoint});
    };

    if (pictures.size() == 1)
    {
        pictures[0].picture->decode(decoded);
        Prepared ready(std::move(decoded), mipmapped(pictures[0]));
        upload(pictures[0].picture, ready);
        decoded = std::move(ready.image);
        return;
    }

    // Workers decode, each the next picture that none has taken, while this thread uploads those they have made.
    std::vector<std::optional<Prepared>> ready(pictures.size());
    std::vector<std::exception_ptr> faults(pictures.size());
    std::vector<bool> mipmaps;
    for (const Newcomer& newcomer : pictures)
        mipmaps.push_back(mipmapped(newcomer));
    std::atomic<std::size_t> next = 0;
    Arrivals arrivals;
    const auto prepareRest = [&] {
        for (std::size_t i = next++; i < pictures.size(); i = next++)
        {
            try
            {
                Image image;
                pictures[i].picture->decode(image);
                ready[i].emplace(std::move(image), mipmaps[i]);
            }
            catch (...)
            {
                faults[i] = std::current_exception();
            }
            arrivals.add(i);
        }
    };
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<std::size_t>(pictures.size(), std::max(std::thread::hardware_concurrency(), 1U)))
        workers.emplace_back(prepareRest);
    for (std::size_t uploaded = 0; uploaded < pictures.size();)
        for (const std::size_t i : arrivals.take())
        {
            if (faults[i])
                std::rethrow_exception(faults[i]); // once the workers have finished
            upload(pictures[i].picture, *ready[i]);
            ready[i].reset();
            ++uploaded;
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

    // What the last frame showed is likely still to come in this one.
    const auto mayGo = [this](const Held& entry) {
        return !entry.picture.lock()->kept && entry.texture->lastShown + 1 < frame;
    };
    std::ranges::sort(held, std::greater(),
                      [&](const Held& entry) { return mayGo(entry) ? entry.texture->lastShown : frame; });
    for (; bytes > budget && !held.empty() && mayGo(held.back()); held.pop_back())
    {
        bytes -= bytesOf(held.back().texture->size);
        held.back().picture.lock()->uploaded.reset();
    }
}
} // namespace engine

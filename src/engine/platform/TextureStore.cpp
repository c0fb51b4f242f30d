#include "engine/platform/TextureStore.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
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

/// A few decode at once, which for the frames that bring many pictures is nearly as quick as one a core, and takes
/// less memory.
constexpr unsigned mostWorkers = 4;
/// Bytes of memory that each worker keeps for the next frame's pictures.
constexpr std::size_t keptBetweenFrames = 1'000'000;
} // namespace

/// Threads that decode and prepare pictures for the store for the rest of the game. Each does so in memory of its own,
/// which it uses again and again: fresh memory can take longer to get than a picture takes to decode.
class TextureStore::Workers
{
public:
    struct Job
    {
        const Texture* picture;
        std::size_t mostBytes;
        bool mipmapped;
    };

    explicit Workers(unsigned count)
    {
        for (unsigned i = 0; i < count; ++i)
            crew.push_back(std::make_unique<Worker>());
        for (const auto& worker : crew)
            worker->thread = std::jthread([this, &me = *worker] { work(me); });
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers()
    {
        {
            const std::scoped_lock lock(guard);
            stopping = true;
        }
        wake.notify_all();
        crew.clear(); // which waits for each thread to end
    }

    /// Has the workers prepare the pictures side by side, and hands each to `use` on this thread as soon as it is
    /// ready. What `use` is given is valid until it returns.
    void prepareAll(std::span<const Job> all, const std::function<void(std::size_t job, const Prepared&)>& use)
    {
        std::unique_lock lock(guard);
        jobs = all;
        next = 0;
        wake.notify_all();
        std::exception_ptr firstFault;
        for (std::size_t finished = 0; finished < jobs.size();)
        {
            arrived.wait(lock, [this] {
                return std::ranges::any_of(crew, [](const auto& worker) { return worker->done.has_value(); });
            });
            for (const auto& worker : crew)
            {
                if (!worker->done)
                    continue;
                if (worker->fault)
                    firstFault = firstFault ? firstFault : std::exchange(worker->fault, nullptr);
                else
                {
                    lock.unlock(); // the worker leaves its memory alone until it is told that it is done with
                    use(*worker->done, worker->ready);
                    lock.lock();
                }
                worker->done.reset();
                ++finished;
                wake.notify_all();
            }
        }
        jobs = {};
        // The memory of a large picture is worth more to the rest of the machine than to the next frame.
        for (const auto& worker : crew)
            if (worker->ready.image.pixels.capacity() * sizeof(Colour) > keptBetweenFrames)
                worker->ready = {};
        if (firstFault)
            std::rethrow_exception(firstFault);
    }

private:
    struct Worker
    {
        Prepared ready;
        std::optional<std::size_t> done; ///< the job whose picture is ready
        std::exception_ptr fault;
        std::jthread thread;
    };

    void work(Worker& me)
    {
        std::unique_lock lock(guard);
        while (true)
        {
            wake.wait(lock, [&] { return stopping || (!me.done && next < jobs.size()); });
            if (stopping)
                return;
            const std::size_t job = next++;
            const Job task = jobs[job];
            lock.unlock();
            try
            {
                task.picture->decode(me.ready.image, task.mostBytes);
                me.ready.prepare(task.mipmapped);
            }
            catch (...)
            {
                me.fault = std::current_exception();
            }
            lock.lock();
            me.done = job;
            arrived.notify_one();
        }
    }

    std::mutex guard;                ///< of all below, and of each worker's `done` and `fault`
    std::condition_variable wake;    ///< for workers, when there are jobs, or their memory is theirs again
    std::condition_variable arrived; ///< for the store, when a picture is ready
    std::span<const Job> jobs;
    std::size_t next = 0; ///< the first job that no worker has taken
    bool stopping = false;
    std::vector<std::unique_ptr<Worker>> crew;
};

TextureStore::TextureStore() :
    workers(std::make_unique<Workers>(std::clamp(std::thread::hardware_concurrency(), 1U, mostWorkers)))
{
#ifdef __GLIBC__
    // Left alone, the allocator comes to keep pictures on its heap, and never hands back the holes that they leave.
    // From 128 KB up (a picture of 182x182 pixels, the driver's copy of it) each block has pages of its own, which go
    // back as it goes. From 256 KB up, the holes left among what stayed grew with each dish played; from 64 KB up,
    // blocks taken and given back in every frame (of between 64 and 128 KB) were mapped anew each time, at about a
    // millisecond a frame.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 2 * 1024 * 1024);
#endif
}

TextureStore::~TextureStore() = default;

void TextureStore::startFrame()
{
    ++frame;
    std::erase_if(refused, [](const std::weak_ptr<Texture>& picture) { return picture.expired(); });
    for (const std::weak_ptr<Texture>& picture : refused)
        picture.lock()->uploaded.reset(); // so that it is a newcomer again, should it have room now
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
    std::vector<std::size_t> named;
    for (const Newcomer& newcomer : pictures)
        named.push_back(bytesOf(newcomer.picture->size * float{pixelsPerPoint}));
    std::size_t bytes = 0;
    for (const std::size_t each : named)
        bytes += each;
    makeRoom(bytes);

    // Each newcomer in turn is given room for the size that it was named with, if there is room, and a share of what
    // is left over. A file that has grown since is refused by its header if that is not enough.
    std::size_t room = limit - std::min(limit, heldBytes());
    std::vector<Workers::Job> jobs;
    std::vector<std::size_t> taken; ///< the newcomer of each job
    for (std::size_t i = 0; i < pictures.size(); ++i)
    {
        if (named[i] > room)
        {
            refuse(pictures[i].picture);
            continue;
        }
        room -= named[i];
        jobs.push_back({.picture = pictures[i].picture.get(),
                        .mostBytes = named[i],
                        // Only this thread may ask the driver, so it asks before the workers start.
                        .mipmapped = pictures[i].shrunk && GpuTexture::hasMipmapsWhenShrunk(pictures[i].picture->size *
                                                                                            float{pixelsPerPoint})});
        taken.push_back(i);
    }
    for (Workers::Job& job : jobs)
        job.mostBytes += room / jobs.size();

    workers->prepareAll(jobs,
                        [&](std::size_t job, const Prepared& ready) { upload(pictures[taken[job]].picture, ready); });
}

void TextureStore::refuse(const std::shared_ptr<Texture>& picture)
{
    if (std::ranges::none_of(refused, [&](const std::weak_ptr<Texture>& each) { return each.lock() == picture; }))
    {
        const glm::ivec2 pixels(picture->size * float{pixelsPerPoint});
        logProblem(printable("Cannot show " + picture->name + " until others make room: " + std::to_string(pixels.x) +
                             "x" + std::to_string(pixels.y) + " pixels, more than the pictures on show may take" +
                             " with the others"));
        refused.push_back(picture);
    }
    if (!nothing)
        nothing = std::make_shared<GpuTexture>(Prepared());
    picture->uploaded = nothing;
}

void TextureStore::upload(const std::shared_ptr<Texture>& picture, const Prepared& ready)
{
    std::erase_if(refused, [&](const std::weak_ptr<Texture>& each) { return each.lock() == picture; });
    const bool fitsSpare = spare && spare->size == ready.image.size;
    held.push_back({picture, fitsSpare ? std::make_shared<GpuTexture>(ready, *std::exchange(spare, nullptr))
                                       : std::make_shared<GpuTexture>(ready)});
    picture->uploaded = held.back().texture;
    held.back().texture->lastShown = frame; // so that making room for the frame's next picture leaves this one be
}

std::size_t TextureStore::heldBytes() const
{
    std::size_t bytes = 0;
    for (const Held& entry : held)
        bytes += bytesOf(entry.texture->size);
    return bytes;
}

void TextureStore::makeRoom(std::size_t wanted)
{
    std::erase_if(held, [](const Held& entry) { return entry.picture.expired(); });
    std::size_t bytes = wanted + heldBytes();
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

#pragma once

#include "engine/platform/GpuTexture.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace engine
{
/// Threads that decode and prepare pictures for the texture store, for the rest of the game. Each does so in memory of
/// its own, which it uses again and again: fresh memory can take longer to get than a picture takes to decode.
class Decoders
{
public:
    struct Job
    {
        const Texture* picture;
        std::size_t mostBytes;
        bool mipmapped;
    };
    /// Is given each picture that is ready, or the size of one that would take more than its job's bytes, which is then
    /// not in `ready`. What it is given is valid until it returns.
    using Use = std::function<void(std::size_t job, const Prepared& ready, std::optional<glm::ivec2> tooLarge)>;
    /// Runs `work` on a new thread, or throws.
    using StartThread = std::function<std::jthread(std::function<void()> work)>;

    /// Should a thread fail to start, that is reported, and the pictures are decoded on the thread that asks for them.
    explicit Decoders(unsigned count, const StartThread& start = startThread);
    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;
    ~Decoders();

    /// Has the workers prepare the pictures side by side, and hands each to `use` on this thread as soon as it is
    /// ready. What either of them throws is thrown here, once the jobs that were under way have ended: no other job
    /// is begun after it.
    void prepareAll(std::span<const Job> all, const Use& use);

    static std::jthread startThread(std::function<void()> work);

private:
    struct Worker
    {
        Prepared ready;
        std::optional<glm::ivec2> tooLarge;
        std::optional<std::size_t> done; ///< the job whose picture is ready
        std::exception_ptr fault;
        std::jthread thread;
    };

    void work(Worker& me);
    void prepareHere(std::span<const Job> all, const Use& use);
    void stop();

    std::mutex guard;                ///< of all below, and of each worker's `done` and `fault`
    std::condition_variable wake;    ///< for workers, when there are jobs, or their memory is theirs again
    std::condition_variable arrived; ///< for the store, when a picture is ready
    std::span<const Job> jobs;
    std::size_t next = 0; ///< the first job that no worker has taken
    bool stopping = false;
    std::vector<std::unique_ptr<Worker>> crew;
    Worker here; ///< the memory of the pictures decoded on the asking thread, if none of the others started
};
} // namespace engine

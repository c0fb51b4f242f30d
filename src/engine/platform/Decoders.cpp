#include "engine/platform/Decoders.h"

#include "engine/Log.h"

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{
/// Bytes of memory that each worker keeps for the next frame's pictures.
constexpr std::size_t keptBetweenFrames = 1'000'000;

/// Decodes the job's picture into the memory that `ready` has, and prepares it; or says how large it is, if too large.
std::optional<glm::ivec2> perform(const Decoders::Job& job, Prepared& ready)
{
    std::optional<glm::ivec2> tooLarge = job.picture->decode(ready.image, job.mostBytes);
    if (!tooLarge)
        ready.prepare(job.mipmapped);
    return tooLarge;
}

/// The memory of a large picture is worth more to the rest of the machine than to the next frame.
void letGoOfLarge(Prepared& ready)
{
    if (ready.image.pixels.capacity() * sizeof(Colour) > keptBetweenFrames)
        ready = {};
}
} // namespace

Decoders::Decoders(unsigned count, const StartThread& start)
{
    try
    {
        for (unsigned i = 0; i < count; ++i)
        {
            Worker& worker = *crew.emplace_back(std::make_unique<Worker>());
            worker.thread = start([this, &worker] { work(worker); });
        }
    }
    catch (const std::exception& error)
    {
        stop();
        logProblem(std::string("Cannot start a thread to decode pictures, so the game decodes them itself: ") +
                   error.what());
    }
}

Decoders::~Decoders()
{
    stop();
}

void Decoders::stop()
{
    {
        const std::scoped_lock lock(guard);
        stopping = true;
    }
    wake.notify_all();
    crew.clear(); // which waits for each thread to end
}

std::jthread Decoders::startThread(std::function<void()> work)
{
    return std::jthread(std::move(work));
}

void Decoders::prepareAll(std::span<const Job> all, const Use& use)
{
    if (crew.empty())
    {
        prepareHere(all, use);
        return;
    }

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
            if (!firstFault)
                firstFault = worker->fault;
            if (!firstFault)
            {
                lock.unlock(); // the worker leaves its memory alone until it is told that it is done with
                try
                {
                    use(*worker->done, worker->ready, worker->tooLarge);
                }
                catch (...)
                {
                    firstFault = std::current_exception();
                }
                lock.lock();
            }
            worker->fault = nullptr;
            worker->done.reset();
            ++finished;
        }
        // After a fault no job is begun, but those begun are waited for, since their pictures are the caller's.
        if (firstFault)
            jobs = jobs.first(next);
        wake.notify_all();
    }
    jobs = {};
    for (const auto& worker : crew)
        letGoOfLarge(worker->ready);
    if (firstFault)
        std::rethrow_exception(firstFault);
}

void Decoders::prepareHere(std::span<const Job> all, const Use& use)
{
    for (std::size_t job = 0; job < all.size(); ++job)
    {
        here.tooLarge = perform(all[job], here.ready);
        use(job, here.ready, here.tooLarge);
    }
    letGoOfLarge(here.ready);
}

void Decoders::work(Worker& me)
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
            me.tooLarge = perform(task, me.ready);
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
} // namespace engine

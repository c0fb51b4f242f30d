/*
 * Checks that pictures are decoded on worker threads, or on the asking thread when workers cannot
 * be started, and that faults leave no worker behind at a job. Each test fills textures with a
 * decode function of its own that records where or when it runs, wraps them in jobs and passes
 * these to prepareAll(), which hands each result to a call-back. The decode functions may run on
 * several threads at once, so what they record is kept under a lock or in atomics.
 */
#include "engine/platform/Decoders.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <set>
#include <system_error>

namespace engine
{
namespace
{
using namespace std::chrono_literals;

constexpr Colour red{255, 0, 0, 255};

// Stands in for a decoder with the smallest picture there is, one red pixel, which a job's limit
// of sizeof(Colour) bytes just lets through.
std::optional<glm::ivec2> decodeRed(Image& into)
{
    into = {.size = {1, 1}, .pixels = {red}};
    return std::nullopt;
}

// The jobs point into the vector of pictures, so it must neither be resized nor go away while they
// are in use.
std::vector<Decoders::Job> jobsOf(const std::vector<Texture>& pictures)
{
    std::vector<Decoders::Job> jobs;
    jobs.reserve(pictures.size());
    for (const Texture& picture : pictures)
        jobs.push_back({.picture = &picture, .mostBytes = sizeof(Colour), .mipmapped = false});
    return jobs;
}

TEST(Decoders, AThreadThatCannotStartIsReportedAndThePicturesAreDecodedOnTheThreadThatAsks)
{
    std::vector<Texture> pictures(5);
    std::mutex guard;
    std::set<std::thread::id> decodedOn;
    for (Texture& picture : pictures)
        picture.decode = [&](Image& into, std::size_t /*mostBytes*/) {
            const std::scoped_lock lock(guard);
            decodedOn.insert(std::this_thread::get_id());
            return decodeRed(into);
        };
    // Two threads have started when the third attempt throws, so the decoders have to deal with
    // running workers as well as with the failure.
    const Decoders::StartThread failsThird = [started = 0](std::function<void()> work) mutable {
        if (++started == 3)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return Decoders::startThread(std::move(work));
    };

    testing::internal::CaptureStderr();
    std::thread::id asking;
    std::vector<std::size_t> used;
    // Left to hang, the threads that started would wait for ever to be told to stop, and the decoders for them.
    auto task = std::make_shared<std::packaged_task<void()>>([&] {
        asking = std::this_thread::get_id();
        Decoders decoders(4, failsThird);
        decoders.prepareAll(jobsOf(pictures), [&](std::size_t job, const Prepared& ready, auto tooLarge) {
            EXPECT_EQ(ready.image.at(0, 0), red);
            EXPECT_FALSE(tooLarge);
            used.push_back(job);
        });
    });
    // The future is taken before the thread starts, and the thread holds its own share of the
    // task, which therefore lives until it has run.
    std::future<void> ended = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    const bool endedInTime = ended.wait_for(30s) == std::future_status::ready;
    // Fetched before the assertion, so that the capture of stderr also ends when the test fails
    // and returns there.
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(endedInTime) << "the decoders hang";
    // Rethrows here whatever the task threw. Once it has returned the task is over, so its results
    // can be read without a lock.
    ended.get();

    EXPECT_EQ(said, "Cannot start a thread to decode pictures, so the game decodes them itself: " +
                        std::make_error_code(std::errc::resource_unavailable_try_again).message() + "\n");
    // With one thread doing everything the pictures come in the order of the jobs, so the order is
    // compared too.
    EXPECT_EQ(used, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(decodedOn, std::set{asking});
}

TEST(Decoders, AFaultInUsingAPictureIsThrownOnlyOnceTheWorkersHaveLeftTheJobs)
{
    std::vector<Texture> pictures(8);
    std::atomic<int> begun = 0;
    // Set as soon as prepareAll() has thrown. A decode that sees it set is touching jobs which the
    // caller is already free to destroy.
    std::atomic<bool> returned = false;
    std::atomic<int> late = 0; ///< pictures begun or ended after prepareAll() returned
    for (Texture& picture : pictures)
        picture.decode = [&, first = &picture == pictures.data()](Image& into, std::size_t /*mostBytes*/) {
            // Looked at on entry and again before the end, so that both a picture begun too late
            // and one still being decoded are caught.
            late += returned ? 1 : 0;
            ++begun;
            if (first) // the first is used, and fails, once every worker is busy
                for (const auto start = std::chrono::steady_clock::now();
                     begun < 4 && std::chrono::steady_clock::now() - start < 10s;)
                    std::this_thread::sleep_for(1ms);
            else
                std::this_thread::sleep_for(100ms);
            late += returned ? 1 : 0;
            return decodeRed(into);
        };
    Decoders decoders(4);
    {
        const std::vector<Decoders::Job> jobs = jobsOf(pictures); // which goes with this block, as the store's do
        // The call-back throws at the first picture while the other three workers are still in
        // their 100 ms sleep, so prepareAll() has to wait for them before it lets the exception
        // out.
        EXPECT_THROW(decoders.prepareAll(jobs, [](std::size_t /*job*/, const Prepared& /*ready*/,
                                                  auto /*tooLarge*/) { throw std::bad_alloc(); }),
                     std::bad_alloc);
        returned = true;
    }
    std::this_thread::sleep_for(300ms); // time for a worker still at it to end its picture and begin the next
    EXPECT_EQ(late, 0);
    // Four of the eight pictures were begun, one for each worker. The fault must keep the other
    // four from being begun at all.
    EXPECT_EQ(begun, 4);

    // And they go on as before.
    std::vector<Texture> more(2);
    for (Texture& picture : more)
        picture.decode = [](Image& into, std::size_t /*mostBytes*/) { return decodeRed(into); };
    std::vector<std::size_t> used;
    decoders.prepareAll(jobsOf(more), [&](std::size_t job, const Prepared& ready, auto /*tooLarge*/) {
        EXPECT_EQ(ready.image.at(0, 0), red);
        used.push_back(job);
    });
    // Several workers may finish in either order, so only the set of jobs is compared.
    EXPECT_THAT(used, testing::UnorderedElementsAre(0, 1));
}
} // namespace
} // namespace engine

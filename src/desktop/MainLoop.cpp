#include "desktop/MainLoop.h"

#include "desktop/EventPump.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace desktop
{
namespace
{
using Clock = std::chrono::steady_clock;

/// After a longer stall the game goes on from where it was, so that the child misses nothing.
constexpr engine::Seconds longestFrame{0.25};
} // namespace

void runMainLoop(engine::Display& display, engine::Runtime& game, engine::Application& app)
{
    EventPump events(display, game, app);
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    for (events.poll(); !game.hasQuit(); events.poll())
    {
        if (!game.isLooping())
        {
            events.wait();
            lastFrame = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        const engine::Seconds elapsed = now - std::exchange(lastFrame, now);
        game.runFrame(engine::toGameTime(std::min(elapsed, longestFrame)));
        display.present(game.stage.draw(), game.windowSize);

        // Not every driver waits for the screen's refresh.
        nextFrame = std::max(nextFrame + std::chrono::round<Clock::duration>(game.frameInterval()), Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}
} // namespace desktop

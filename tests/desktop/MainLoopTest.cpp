/*
 * Runs the main loop with a scene that does its work on a key release, asks for the next one each
 * time, and queues SDL_QUIT after its last frame so that runMainLoop returns. The tests then check
 * the wall clock or the game's clock.
 */
#include "desktop/MainLoop.h"

#include "app/EntryPoint.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <thread>

namespace desktop
{
namespace
{
using namespace std::chrono_literals;
using engine::Seconds;

/// Keeps each frame busy for a while, and closes the window after so many. Keys arrive once a frame, so it counts them.
struct BusyScene : engine::Layer
{
    // Asks for the first key through engine::runtime(), so the Runtime must exist before the scene
    // does.
    BusyScene(int frames, Seconds time) : framesLeft(frames), work(time) { awaitFrame(); }

    static void awaitFrame() { engine::runtime().input.releaseKey(engine::Key::Other); }

    void onKeyReleased(engine::Key /*key*/) override
    {
        std::this_thread::sleep_for(work);
        if (--framesLeft > 0)
            return awaitFrame();
        SDL_Event close{.type = SDL_QUIT};
        SDL_PushEvent(&close);
    }

    int framesLeft;
    Seconds work;
};

class MainLoopTest : public testing::Test
{
protected:
    void run(int frames, Seconds work)
    {
        game.stage.present(std::make_unique<BusyScene>(frames, work));
        runMainLoop(display, game, createApplication());
    }

    engine::Display display{{.mode = engine::Display::Mode::Offscreen}};
    engine::Runtime game{{.windowSize = {100, 100}}};
};

TEST_F(MainLoopTest, SleepsBetweenFrames)
{
    const auto start = std::chrono::steady_clock::now();
    // 31 frames have 30 gaps between them, and 0.5 s over 30 gaps is 1/60 s each.
    run(31, 0s);
    EXPECT_GE(Seconds(std::chrono::steady_clock::now() - start).count(), 0.5);
}

TEST_F(MainLoopTest, DoesNotCatchUpOnAStall)
{
    // The two frames block for 1.4 s in all, yet the game's clock may gain at most 0.5 s, less
    // than a single stall.
    run(2, 0.7s);
    EXPECT_GE(Seconds(game.now()).count(), 0.25);
    EXPECT_LE(Seconds(game.now()).count(), 0.5);
}
} // namespace
} // namespace desktop

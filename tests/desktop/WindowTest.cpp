/*
 * Checks that a Display which redraws only what changed still shows the same pixels as a frame
 * drawn whole. present() returns how many pixels it drew, shown() reads back what the window
 * shows, and capture() gives the whole drawing to compare with. The first two tests do this for
 * offscreen displays of one to four buffers, and the third pushes window events to see which of
 * them make the next frame a whole one.
 */
#include "engine/Display.h"

#include <SDL_events.h>
#include <SDL_video.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// A picture of one plain colour, 10x10 pixels for a size of 5x5. The decoder keeps its own copy of
// the colour, as it may be called after this function has returned.
std::shared_ptr<engine::Texture> pictureOf(engine::Colour colour)
{
    auto picture = std::make_shared<engine::Texture>();
    picture->size = {5, 5};
    picture->decode = [colour](engine::Image& into, std::size_t /*mostBytes*/) {
        into = {.size = {10, 10}, .pixels{std::size_t{100}, colour}};
        return std::nullopt;
    };
    return picture;
}

TEST(Window, ShowsEachFrameAsIfDrawnWholeWhateverItsDriverKeepsOfTheLastFrame)
{
    constexpr engine::Vec2 game{100, 100};
    for (const int buffers : {1, 2, 3, 4})
        for (const bool tellsAge : {true, false})
            for (const bool overBackdrop : {true, false})
            {
                engine::Display display({.size = game,
                                         .mode = engine::Display::Mode::Offscreen,
                                         .offscreenBuffers = buffers,
                                         .tellsBufferAge = tellsAge});
                const auto backdrop = pictureOf({255, 0, 0, 255});
                const auto block = pictureOf({0, 0, 255, 255});
                const auto veil = pictureOf({0, 255, 0, 128});
                for (int step = 0; step < 12; ++step)
                {
                    // A block that moves under a veil that fades in and out, and then both keep still.
                    const bool still = step > 8;
                    // The block moves from x = 0 to x = 40 at step 8 and stays there. The veil's
                    // tint is 100 at step 8, and step 9 repeats that frame only because still
                    // overrules 9 % 3 == 0.
                    const float x = 5.0f * static_cast<float>(std::min(step, 8));
                    engine::DrawList frame{
                        {.texture = block, .shape = engine::onto({{x, 10}, {x + 20, 30}})},
                        {.texture = veil,
                         .shape = engine::onto({{30, 50}, {60, 80}}),
                         .tint = {255, 255, 255, step % 3 == 0 && !still ? 255 : 100}},
                    };
                    if (overBackdrop)
                        frame.insert(frame.begin(), {.texture = backdrop, .shape = engine::onto({{0, 0}, game})});
                    const std::size_t drawn = display.present(frame, game);
                    EXPECT_TRUE(display.shown(game).pixels == display.capture(frame, game).pixels)
                        << buffers << " buffers, age told " << tellsAge << ", backdrop " << overBackdrop << ", step "
                        << step;
                    // Works both ways: steps 0 to 8 must draw something, and steps 9 to 11 nothing
                    // at all.
                    EXPECT_EQ(drawn == 0, still) << step;
                }
            }
}

TEST(Window, ShowsOnlyTheGameWhileFindingOutWhatItsDriverKeeps)
{
    // A driver that tells nothing is tried at the first frame, where the window shows nothing yet, and again once the
    // window is shown again, each time with two swaps. Then the block moves on over a backdrop whose bright corner
    // is in every buffer that the trial did not draw in; of four buffers, one still holds the first trial's mark.
    // Only a driver that keeps the last frame has just the changes drawn.
    constexpr engine::Vec2 game{100, 100};
    for (const int buffers : {1, 2, 3, 4})
    {
        engine::Display display({.size = game,
                                 .mode = engine::Display::Mode::Offscreen,
                                 .offscreenBuffers = buffers,
                                 .tellsBufferAge = false});
        const auto backdrop = pictureOf({255, 0, 0, 255}); // uploaded to this display, which must outlive them
        const auto block = pictureOf({0, 0, 255, 255});
        const auto frameAt = [&](float x) {
            return engine::DrawList{
                {.texture = backdrop, .shape = engine::onto({{0, 0}, game})},
                {.texture = block, .shape = engine::onto({{x, 10}, {x + 20, 30}})},
            };
        };
        // The block at 10 is in the display's first frame. The one at 50 follows a restored
        // window, which sets off the second trial.
        for (const float x : {10.0f, 50.0f})
        {
            if (x > 10)
            {
                // The event has to name the display's own window, which is found as the one whose
                // GL context is current.
                SDL_Event event{};
                event.window = {.type = SDL_WINDOWEVENT,
                                .windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow()),
                                .event = SDL_WINDOWEVENT_RESTORED};
                SDL_PushEvent(&event);
            }
            const engine::DrawList frame = frameAt(x);
            display.present(frame, game);
            const std::vector<engine::Colour> whole = display.capture(frame, game).pixels;
            const std::vector<engine::Colour> black(whole.size(), {0, 0, 0, 255});
            // Looks back over up to three swaps, but no further than there are buffers. Before the
            // first frame the trial's swaps show black, and after the window was restored they
            // show the new frame already.
            for (std::size_t ago = 0; ago < static_cast<std::size_t>(std::min(buffers, 3)); ++ago)
            {
                // The frame, and before it the trial's two, which differ only in the bottom left pixel, where each
                // leaves a mark.
                const std::vector<engine::Colour>& expected = ago == 0 || x > 10 ? whole : black;
                std::vector<engine::Colour> seen = display.shown(game, ago).pixels;
                // Rows run from the top, so the last one starts at 10'000 - 100 = 9900, which is
                // the bottom left pixel.
                const std::size_t corner = seen.size() - static_cast<std::size_t>(game.x);
                // The mark is left out of the comparison for the trial's swaps alone: the frame
                // itself must not show one.
                if (ago > 0)
                    seen[corner] = expected[corner];
                EXPECT_TRUE(seen == expected) << buffers << " buffers, " << ago << " swaps ago, block at " << x;
            }
        }
        // Moves the block from x = 55 to x = 95, where part of it lies beyond the game's edge at
        // 100.
        for (int step = 1; step < 10; ++step)
        {
            const float x = 50.0f + 5.0f * static_cast<float>(step);
            const engine::DrawList frame = frameAt(x);
            const std::size_t drawn = display.present(frame, game);
            EXPECT_TRUE(display.shown(game).pixels == display.capture(frame, game).pixels)
                << buffers << " buffers, block at " << x;
            EXPECT_EQ(drawn < std::size_t{100} * 100, buffers == 1) << buffers << " buffers, block at " << x;
        }
    }
    // Clears window events that are still in SDL's queue, which the tests after this one share.
    SDL_FlushEvent(SDL_WINDOWEVENT);
}

TEST(Window, IsDrawnWholeAgainOnceItWasCoveredHiddenOrResized)
{
    // The game of 50x50 is shown at twice its size, with a bar of 50 pixels on either side. A
    // whole drawing counts the bars too: 200 * 100 = 20'000 pixels.
    engine::Display display({.size = {200, 100}, .mode = engine::Display::Mode::Offscreen});
    auto picture = std::make_shared<engine::Texture>();
    picture->size = {50, 50};
    picture->decode = [](engine::Image& into, std::size_t /*mostBytes*/) {
        into = {.size = {100, 100}, .pixels{std::size_t{100} * 100, {0, 0, 255, 255}}};
        return std::nullopt;
    };
    const engine::DrawList frame{{.texture = picture, .shape = engine::onto({{0, 0}, {50, 50}})}};
    constexpr engine::Vec2 game{50, 50};
    constexpr std::size_t windowPixels = std::size_t{200} * 100;

    EXPECT_EQ(display.present(frame, game), windowPixels);
    // The frame stays the same throughout, so whatever is drawn is due to the event. Each whole
    // drawing makes up for what was lost, so the next event starts afresh, and the last two must
    // draw nothing.
    for (const auto& [happening, lost] : {std::pair{SDL_WINDOWEVENT_EXPOSED, true},
                                          {SDL_WINDOWEVENT_SHOWN, true},
                                          {SDL_WINDOWEVENT_RESTORED, true},
                                          {SDL_WINDOWEVENT_MAXIMIZED, true},
                                          {SDL_WINDOWEVENT_SIZE_CHANGED, true},
                                          {SDL_WINDOWEVENT_MOVED, false},
                                          {SDL_WINDOWEVENT_FOCUS_LOST, false}})
    {
        SDL_Event event{};
        event.window = {.type = SDL_WINDOWEVENT,
                        .windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow()),
                        .event = static_cast<Uint8>(happening)};
        SDL_PushEvent(&event);
        EXPECT_EQ(display.present(frame, game), lost ? windowPixels : 0) << int{happening};
    }
    SDL_FlushEvent(SDL_WINDOWEVENT);
}
} // namespace

/*
 * Feeds made-up SDL events through an EventPump and checks what a scene hears of them. The
 * fixture's send() queues the events, lets the pump poll them and runs one frame, then hands back
 * the lines that the Listener noted and leaves its list empty for the next call.
 */
#include "desktop/EventPump.h"

#include "app/EntryPoint.h"

#include <gmock/gmock.h>

namespace desktop
{
namespace
{
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

struct Listener : engine::Layer
{
    void onTouchesBegan(Vec2 point) override { note("down", point); }
    void onTouchesMoved(Vec2 point) override { note("move", point); }
    void onTouchesEnded(Vec2 point) override { note("up", point); }
    void onKeyReleased(engine::Key /*key*/) override { heard.emplace_back("back"); }

    // Turning the point into whole numbers drops the fractions, so 80.5 is noted as 80.
    void note(const std::string& what, glm::ivec2 point)
    {
        heard.push_back(what + " " + std::to_string(point.x) + " " + std::to_string(point.y));
    }

    Lines heard;
};

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 device = 0)
{
    return {.button = {.type = type, .which = device, .button = which, .x = x, .y = y}};
}

SDL_Event motion(int x, int y)
{
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}};
}

SDL_Event key(Uint32 type, SDL_Keycode code)
{
    return {.key = {.type = type, .keysym = {.sym = code}}};
}

SDL_Event window(Uint8 change)
{
    return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

/// A game of 100x100 shown at twice its size in a window of 400x200, so with a bar of 100 on either side.
class EventPumpTest : public testing::Test
{
protected:
    EventPumpTest() { game.stage.present(std::make_unique<Listener>()); }

    /// What the scene hears in a frame with these events.
    Lines send(std::initializer_list<SDL_Event> events)
    {
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        pump.poll();
        game.runFrame(game.frameInterval());
        return std::exchange(dynamic_cast<Listener&>(*game.stage.scene()).heard, {});
    }

    engine::Display display{{.size = {400, 200}, .mode = engine::Display::Mode::Offscreen}};
    engine::Runtime game{{.windowSize = {100, 100}}};
    EventPump pump{display, game, createApplication()};
};

TEST_F(EventPumpTest, TheLeftButtonIsAFingerThatStaysBetweenTheBars)
{
    EXPECT_THAT(send({motion(200, 100), button(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_BUTTON_RIGHT)}), IsEmpty());
    // The game begins at x = 100, so this press is on the last pixel of the left bar.
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONDOWN, 99, 100), button(SDL_MOUSEBUTTONUP, 99, 100)}), IsEmpty());
    // The press is at ((120 - 100) / 2, (200 - 39) / 2) = (10, 80.5), with y counted from the
    // bottom. The move would be at (390 - 100) / 2 = 145, in the right bar, and is held to the
    // game's edge at 100.
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONDOWN, 120, 39), motion(390, 39), button(SDL_MOUSEBUTTONUP, 390, 39)}),
                ElementsAre("down 10 80", "move 100 80", "up 100 80"));
}

TEST_F(EventPumpTest, OnlyTheFirstFingerCountsAndOnlyOnce)
{
    // SDL marks a mouse press that it makes out of a touch with SDL_TOUCH_MOUSEID. The touch
    // itself comes too, and just one press may be heard.
    EXPECT_THAT(send({button(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                      finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)}),
                ElementsAre("down 50 50"));
    // At 0.4 of the width the second finger is at x = 30 in the game, well between the bars, so it
    // goes unheard because finger 7 is still down.
    EXPECT_THAT(send({finger(SDL_FINGERDOWN, 8, 0.4f, 0.1f), finger(SDL_FINGERMOTION, 8, 0.4f, 0.2f),
                      finger(SDL_FINGERUP, 8, 0.4f, 0.2f), motion(150, 20)}),
                IsEmpty());
    // Touch positions are fractions of the window from its top: 0.25 is 50 pixels down, or (200 -
    // 50) / 2 = 75 up in the game. Finger 9 counts as soon as finger 7 has lifted, even within the
    // same frame.
    EXPECT_THAT(send({finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f), finger(SDL_FINGERUP, 7, 0.5f, 0.25f),
                      finger(SDL_FINGERDOWN, 9, 0.5f, 0.75f)}),
                ElementsAre("move 50 75", "up 50 75", "down 50 25"));
}

TEST_F(EventPumpTest, ReleasingEscapeGoesBackAndClosingTheWindowQuits)
{
    EXPECT_THAT(send({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_SPACE)}), IsEmpty());
    EXPECT_THAT(send({key(SDL_KEYUP, SDLK_ESCAPE)}), ElementsAre("back"));
    EXPECT_FALSE(game.hasQuit());
    send({{.type = SDL_QUIT}});
    EXPECT_TRUE(game.hasQuit());
}

TEST_F(EventPumpTest, MinimisingStopsTheGameAndLiftsTheFinger)
{
    for (const auto wayBack : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED})
    {
        send({button(SDL_MOUSEBUTTONDOWN, 120, 39)});
        // What this frame hears is dropped, so the lift has to come in the frame that brings the
        // window back.
        send({window(SDL_WINDOWEVENT_MINIMIZED)});
        EXPECT_FALSE(game.isLooping());
        EXPECT_THAT(send({window(wayBack)}), ElementsAre("up 10 80"));
    }
}
} // namespace
} // namespace desktop

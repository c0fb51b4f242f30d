#include "engine/Display.h"

#include <SDL_events.h>
#include <SDL_video.h>
#include <gtest/gtest.h>

namespace
{
TEST(Window, IsDrawnWholeAgainOnceItWasCoveredHiddenOrResized)
{
    engine::Display display({.size = {200, 100}, .mode = engine::Display::Mode::Offscreen});
    auto picture = std::make_shared<engine::Texture>();
    picture->size = {50, 50};
    picture->decode = [](engine::Image& into) {
        into = {.size = {100, 100}, .pixels{std::size_t{100} * 100, {0, 0, 255, 255}}};
    };
    const engine::DrawList frame{{.texture = picture, .shape = engine::onto({{0, 0}, {50, 50}})}};
    constexpr engine::Vec2 game{50, 50};
    constexpr std::size_t windowPixels = std::size_t{200} * 100;

    EXPECT_EQ(display.present(frame, game), windowPixels);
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

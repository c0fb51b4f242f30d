#include "desktop/EventPump.h"

#include <SDL_hints.h>
#include <glm/common.hpp>

#include <utility>

namespace desktop
{
using engine::Vec2;

EventPump::EventPump(const engine::Display& window, engine::Runtime& runtime, engine::Application& application) :
    display(window), game(runtime), app(application)
{
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"); // the click that focuses the window is a tap too
    SDL_StopTextInput();                                 // or a tablet may raise its keyboard
}

void EventPump::poll()
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        handle(event);
}

void EventPump::wait()
{
    if (SDL_Event event; SDL_WaitEvent(&event) != 0)
        handle(event);
}

void EventPump::handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT: return game.quit();
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleButton(event.button);
    case SDL_MOUSEMOTION: return move(mouse, shareOfWindow(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event.tfinger);
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE)
            game.input.releaseKey(engine::Key::Back);
    }
}

void EventPump::handleButton(const SDL_MouseButtonEvent& event)
{
    // SDL reports a touch twice: as a finger, and as a click that it makes up.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID)
        return;
    if (event.type == SDL_MOUSEBUTTONDOWN)
        press(mouse, shareOfWindow(event.x, event.y));
    else
        lift(mouse);
}

void EventPump::handleFinger(const SDL_TouchFingerEvent& event)
{
    const Pointer finger{event.touchId, event.fingerId};
    if (event.type == SDL_FINGERDOWN)
        press(finger, {event.x, event.y});
    else if (event.type == SDL_FINGERMOTION)
        move(finger, {event.x, event.y});
    else
        lift(finger);
}

void EventPump::handleWindow(const SDL_WindowEvent& event)
{
    if (event.event == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(minimised, true))
    {
        if (pressed)
            lift(*pressed); // its release would go to another window
        app.enterBackground();
    }
    const bool isBack = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
    if (isBack && std::exchange(minimised, false))
        app.enterForeground();
}

void EventPump::press(Pointer pointer, Vec2 windowShare)
{
    // Things wait just outside the game to slide in, and a tap on the bars must not reach them.
    const Vec2 point = display.toGame(windowShare, game.windowSize);
    if (pressed || point != glm::clamp(point, Vec2(0), game.windowSize))
        return;
    pressed = pointer;
    game.input.press(point);
}

void EventPump::move(Pointer pointer, Vec2 windowShare)
{
    if (pressed == pointer)
        game.input.move(glm::clamp(display.toGame(windowShare, game.windowSize), Vec2(0), game.windowSize));
}

void EventPump::lift(Pointer pointer)
{
    if (pressed != pointer)
        return;
    pressed.reset();
    game.input.lift();
}

Vec2 EventPump::shareOfWindow(int x, int y) const
{
    return (Vec2(x, y) + 0.5f) / display.windowSize();
}
} // namespace desktop

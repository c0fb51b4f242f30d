#pragma once

#include "engine/Application.h"
#include "engine/Display.h"
#include "engine/Runtime.h"

#include <SDL_events.h>

#include <optional>

namespace desktop
{
/// Turns what happens to the window into what would happen to a phone.
class EventPump
{
public:
    EventPump(const engine::Display& window, engine::Runtime& runtime, engine::Application& application);

    /// Passes on all that has happened since the last call.
    void poll();
    /// Sleeps until something happens, and passes it on.
    void wait();

private:
    /// The mouse, or one finger on one touch screen.
    struct Pointer
    {
        SDL_TouchID device;
        SDL_FingerID finger;

        bool operator==(const Pointer&) const = default;
    };
    static constexpr Pointer mouse{SDL_MOUSE_TOUCHID, 0};

    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleWindow(const SDL_WindowEvent& event);

    void press(Pointer pointer, engine::Vec2 windowShare);
    void move(Pointer pointer, engine::Vec2 windowShare);
    void lift(Pointer pointer);
    [[nodiscard]] engine::Vec2 shareOfWindow(int x, int y) const;

    const engine::Display& display;
    engine::Runtime& game;
    engine::Application& app;
    std::optional<Pointer> pressed; ///< the game knows one finger, so others are ignored until this one lifts
    bool minimised = false;
};
} // namespace desktop

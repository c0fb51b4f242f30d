#pragma once

#include "engine/Application.h"
#include "engine/Runtime.h"

#include <optional>
#include <string>
#include <vector>

namespace support
{
using engine::Rect;
using engine::Seconds;
using engine::Vec2;

struct SpriteView
{
    std::string picture;
    Rect box; ///< in the window
    int opacity;
};

/// The real game with no window, no speakers and a clock that moves only on command.
/// It can touch, look and listen, as a child can, and has no way to set a screen's state.
class Player
{
public:
    using Speakers = std::unique_ptr<engine::AudioDevice>;

    /// Stands among the sounds for the moment when all effects were stopped.
    static constexpr const char* hush = "(hush)";

    /// Given speakers, the game plays its sounds on them and takeSounds() hears nothing.
    explicit Player(Vec2 window = {1136, 640}, std::uint32_t seed = 1, Speakers speakers = nullptr);
    virtual ~Player() = default;

    /// Goes straight to the screen of that class. False if there is none.
    bool open(std::string_view screenClass);

    void wait(Seconds time);
    // Each of these delivers its event and runs one frame.
    void down(Vec2 point);
    void move(Vec2 point);
    void up();
    void back();

    [[nodiscard]] std::string screen() const;
    [[nodiscard]] std::optional<int> step() const;
    [[nodiscard]] Seconds time() const { return game.now(); }
    [[nodiscard]] bool canTouch() const { return game.stage.scene()->acceptsTouch(); }
    [[nodiscard]] bool hasQuit() const { return game.hasQuit(); }
    [[nodiscard]] Vec2 window() const { return game.windowSize; }

    /// Every sprite that is not hidden and has no hidden parent, in drawing order.
    [[nodiscard]] std::vector<SpriteView> sprites() const;
    /// The text of the label that is on show, if any.
    [[nodiscard]] std::string text() const;
    [[nodiscard]] engine::DrawList frame() const { return game.stage.draw(); }
    [[nodiscard]] engine::Image shot() const;

    /// The effects started since the last call, with `hush` where they were stopped.
    std::vector<std::string> takeSounds();
    [[nodiscard]] std::optional<std::string> music() const { return game.audio.playingMusic(); }
    [[nodiscard]] std::vector<std::string> missing() const;

    [[nodiscard]] engine::Application& application() const { return app; }

protected:
    virtual void runFrame();

private:
    std::vector<std::string> sounds;
    engine::Application& app;
    engine::Runtime game;
};
} // namespace support

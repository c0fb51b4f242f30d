#pragma once

#include "engine/Animator.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Settings.h"
#include "engine/Stage.h"

#include <random>

namespace engine
{
/// Everything that a running game stands on, apart from a display. The host makes one, and it outlives every node.
class Runtime
{
public:
    struct Options
    {
        Vec2 windowSize{};
        std::filesystem::path assetFolder{};
        std::filesystem::path settingsFile{};
        std::unique_ptr<AudioDevice> audioDevice = std::make_unique<AudioDevice>();
        std::uint32_t seed = 0;
    };

    explicit Runtime(Options options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Delivers the input, then lets so much time pass, in ticks no longer than the frame interval.
    void runFrame(GameTime elapsed);

    [[nodiscard]] GameTime now() const { return clock; }
    [[nodiscard]] GameTime frameInterval() const { return interval; }
    void setFrameInterval(Seconds time) { interval = toGameTime(time); }

    /// While the loop is stopped, frames do nothing and no sound plays.
    void stopLoop();
    void startLoop();
    [[nodiscard]] bool isLooping() const { return looping; }

    void quit() { quitting = true; }
    [[nodiscard]] bool hasQuit() const { return quitting; }

    std::uint32_t random() { return static_cast<std::uint32_t>(generator()); }

private:
    /// Declared first, so that runtime() answers until the last node is gone.
    struct Registration
    {
        explicit Registration(Runtime& self);
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();
    } registration{*this};

    std::mt19937 generator;
    GameTime clock{};
    GameTime interval = toGameTime(Seconds(1.0 / 60));
    bool looping = true;
    bool quitting = false;

public:
    const Vec2 windowSize;
    Assets assets;
    Settings settings;
    Audio audio;
    Input input;
    Animator animator;
    Stage stage;
};

/// The one Runtime that exists.
Runtime& runtime();
} // namespace engine

#pragma once

#include "engine/Assets.h"
#include "engine/AudioDevice.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine
{
/// One looping piece of music, and effects that overlap. Both outlive a change of scene.
class Audio
{
public:
    Audio(Assets& files, std::unique_ptr<AudioDevice> output) : assets(files), device(std::move(output)) {}

    void playEffect(std::string_view name);
    void stopEffects() { device->stopEffects(); }

    /// Starts from the beginning, even if the music was paused.
    void playMusic(std::string_view name);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    /// Nothing while the music is stopped or paused.
    [[nodiscard]] std::optional<std::string> playingMusic() const { return paused ? std::nullopt : music; }

    /// Holds all sound while the game is in the background, without forgetting a pause of the game's own.
    void setSuspended(bool inBackground);

private:
    void applyPause() { device->setMusicPaused(paused || suspended); }

    Assets& assets;
    std::unique_ptr<AudioDevice> device;
    std::optional<std::string> music;
    bool paused = false;
    bool suspended = false;
};
} // namespace engine

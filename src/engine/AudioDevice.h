#pragma once

#include <filesystem>
#include <memory>

namespace engine
{
/// Something that makes sound. This one makes none; a real one throws LoadError for a file that it cannot play.
class AudioDevice
{
public:
    virtual ~AudioDevice() = default;

    virtual void playEffect(const std::filesystem::path& /*file*/) {}
    virtual void stopEffects() {}
    virtual void loopMusic(const std::filesystem::path& /*file*/) {}
    virtual void stopMusic() {}
    virtual void setMusicPaused(bool /*paused*/) {}
    virtual void setEffectsPaused(bool /*paused*/) {}
};

/// The machine's speakers, or the silent device if it has none.
std::unique_ptr<AudioDevice> openSpeakers();
} // namespace engine

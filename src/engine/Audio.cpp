/*
 * Plays sound through the device, with files loaded by way of Assets; effects asked for while
 * suspended are dropped, not queued.
 */
#include "engine/Audio.h"

namespace engine
{
void Audio::playEffect(std::string_view name)
{
    if (!suspended)
        assets.attempt(name, [&](const auto& file) { device->playEffect(file); });
}

void Audio::playMusic(std::string_view name)
{
    // Stopped first, so a file that fails leaves silence and no name in `music`.
    stopMusic();
    if (assets.attempt(name, [&](const auto& file) { device->loopMusic(file); }))
        music = name;
    resumeMusic();
}

void Audio::stopMusic()
{
    music.reset();
    device->stopMusic();
}

void Audio::pauseMusic()
{
    paused = true;
    applyPause();
}

void Audio::resumeMusic()
{
    paused = false;
    applyPause();
}

void Audio::setSuspended(bool inBackground)
{
    suspended = inBackground;
    device->setEffectsPaused(suspended);
    applyPause();
}
} // namespace engine

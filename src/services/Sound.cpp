/*
 * Passes effects and music on to the runtime's audio, and keeps the music choice in the saved
 * settings, where isOn reads it afresh at each call.
 */
#include "services/Sound.h"

#include "engine/Runtime.h"

using engine::runtime;

void CallSound(std::string_view file)
{
    runtime().audio.playEffect(file);
}

void SoundStop()
{
    runtime().audio.stopEffects();
}

void hushAndClick()
{
    SoundStop();
    CallSound("PlayButton.mp3");
}

namespace music
{
constexpr const char* settingName = "SoundOn";
constexpr const char* mainTune = "MainSound.mp3";

bool isOn()
{
    return runtime().settings.get(settingName);
}

void switchOn(bool on)
{
    runtime().settings.set(settingName, on);
    // Written out at once, so the choice does not depend on an orderly exit.
    runtime().settings.flush();
    if (on)
        runtime().audio.playMusic(mainTune);
    else
        runtime().audio.pauseMusic();
}

void replaceWith(std::string_view file)
{
    runtime().audio.playMusic(file);
}

void restore()
{
    // Stopped before the check, so that with music off the replacement still falls silent.
    runtime().audio.stopMusic();
    if (isOn())
        runtime().audio.playMusic(mainTune);
}
} // namespace music

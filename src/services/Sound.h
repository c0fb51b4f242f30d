#pragma once

#include <string_view>

/// Plays an effect, whether the music is on or off.
void CallSound(std::string_view file);

/// Stops every effect and leaves the music alone.
void SoundStop();

/// What a button that leaves a screen or turns a page sounds like.
void hushAndClick();

/// The player's saved choice, and the main tune that follows it.
namespace music
{
[[nodiscard]] bool isOn();

/// Saves the choice, then starts the tune from its beginning or pauses it.
void switchOn(bool on);

/// Loops another sound in place of the tune, whatever the player chose.
void replaceWith(std::string_view file);

/// Ends that sound and, if the music is on, starts the tune again.
void restore();
} // namespace music

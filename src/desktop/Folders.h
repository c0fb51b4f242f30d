#pragma once

#include <filesystem>

namespace desktop
{
/// The window's icon. Every asset folder of the game holds it, so it also tells the game's folder from another.
inline constexpr const char* windowIcon = "icon.png";

/// Found from where the program is, in a build folder or an installed tree. Throws std::runtime_error if neither is
/// there with the game's pictures in it.
std::filesystem::path assetFolder();

/// In the user's XDG configuration folder. Empty for a user with no home, whose settings then last until the game ends.
std::filesystem::path settingsFile();
} // namespace desktop

#pragma once

#include <filesystem>

namespace desktop
{
/// Found from where the program is, in a build folder or an installed tree. Throws std::runtime_error if there is none.
std::filesystem::path assetFolder();

/// In the user's XDG configuration folder. Empty for a user with no home, whose settings then last until the game ends.
std::filesystem::path settingsFile();
} // namespace desktop

/*
 * Works out the game's two places on disk: the assets from where the running program lies, the
 * settings from the user's environment.
 */
#include "desktop/Folders.h"

#include "engine/Files.h"

#include <cstdlib>
#include <stdexcept>

namespace desktop
{
namespace fs = std::filesystem;

namespace
{
/// XDG has a relative path count as none.
fs::path folderNamedBy(const char* variable)
{
    const char* value = std::getenv(variable);
    // An unset or relative value gives an empty path, which settingsFile() takes as none.
    return value && fs::path(value).is_absolute() ? value : "";
}
} // namespace

fs::path assetFolder()
{
    // The link leads to the program itself, so the folder it was started from does not matter.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = programFolder / "assets";
    const fs::path installed = (programFolder / JOLLY_INSTALLED_ASSETS).lexically_normal();
    for (const fs::path& folder : {built, installed})
        if (std::error_code error; fs::is_regular_file(folder / windowIcon, error))
            return folder;
    // The game may have been put in a folder of any name.
    constexpr std::size_t longestShown = 200;
    throw std::runtime_error("Cannot find the pictures and sounds in " +
                             engine::printable(built.string(), longestShown) + " or " +
                             engine::printable(installed.string(), longestShown));
}

fs::path settingsFile()
{
    const fs::path file = "jolly-kitchen/settings.json";
    if (const fs::path configuration = folderNamedBy("XDG_CONFIG_HOME"); !configuration.empty())
        return configuration / file;
    const fs::path home = folderNamedBy("HOME");
    // An empty home must stay empty: joined, it would give the relative path
    // .config/jolly-kitchen/settings.json, under whatever folder is current.
    return home.empty() ? home : home / ".config" / file;
}
} // namespace desktop

#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine
{
/// Flags that outlast the process. With no file, or one that cannot be used, they last until the game ends.
class Settings
{
public:
    /// Also removes the drafts left beside the file by games that ended in the middle of a save.
    explicit Settings(std::filesystem::path path);

    /// A flag that was never set is false.
    [[nodiscard]] bool get(const std::string& key) const { return flags.contains(key) && flags.at(key); }
    void set(const std::string& key, bool value) { flags[key] = value; }

    /// Replaces the file in one step, on the disk before it returns, so that a crash or a power cut leaves either the
    /// old flags or the new. A save that fails is reported once, with why, and the flags then last until the game ends.
    void flush();

private:
    std::filesystem::path file;
    std::map<std::string, bool> flags;
};
} // namespace engine

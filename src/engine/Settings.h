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
    explicit Settings(std::filesystem::path path);

    /// A flag that was never set is false.
    [[nodiscard]] bool get(const std::string& key) const { return flags.contains(key) && flags.at(key); }
    void set(const std::string& key, bool value) { flags[key] = value; }

    /// Replaces the file in one step, so that a crash leaves either the old flags or the new.
    void flush();

private:
    std::filesystem::path file;
    std::map<std::string, bool> flags;
};
} // namespace engine

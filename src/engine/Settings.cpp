#include "engine/Settings.h"

#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

/// Why the last system call failed.
std::error_code lastError()
{
    return {errno, std::generic_category()};
}

/// A file open for as long as it is in scope.
class Descriptor
{
public:
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor()
    {
        if (number >= 0)
            close(number);
    }

    [[nodiscard]] int get() const { return number; }
    explicit operator bool() const { return number >= 0; }

private:
    int number;
};

fs::path folderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : ".";
}

// A save writes the flags whole into a draft beside the file and renames it over the file, so that a crash leaves
// either the old file or the new. Two games saving at once write into drafts of their own, named after the file and a
// random number. A game holds its draft's lock until the draft is renamed, and the system lets go of a lock however
// its game ends: a draft that nobody holds was left by a game that ended in the middle of a save.

bool isDraftOf(const fs::path& file, const fs::path& path)
{
    const std::string stem = file.filename().string() + ".";
    const std::string name = path.filename().string();
    return name.size() > stem.size() && name.starts_with(stem) &&
           std::all_of(name.begin() + std::ssize(stem), name.end(), [](char c) { return std::isdigit(c) != 0; });
}

void removeStaleDrafts(const fs::path& file)
{
    std::error_code error;
    for (fs::directory_iterator entry(folderOf(file), error), end; !error && entry != end; entry.increment(error))
    {
        if (!isDraftOf(file, entry->path()))
            continue;
        const Descriptor draft(open(entry->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status = {};
        if (draft && fstat(draft.get(), &status) == 0 && S_ISREG(status.st_mode) &&
            flock(draft.get(), LOCK_EX | LOCK_NB) == 0)
            unlink(entry->path().c_str());
    }
}

bool writeWhole(int descriptor, std::string_view text)
{
    while (!text.empty())
    {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Each step reaches the disk before the next, or a power cut could leave the new name on an empty file.
std::error_code replace(const fs::path& file, std::string_view text)
{
    std::error_code error;
    fs::create_directories(folderOf(file), error);
    if (error)
        return error;

    for (;;)
    {
        const fs::path draft = file.string() + "." + std::to_string(std::random_device()());
        const Descriptor out(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!out)
            return lastError();
        // A game that starts between the draft's making and its locking may take it for stale and remove it.
        struct stat status = {};
        if (flock(out.get(), LOCK_EX) == 0 && fstat(out.get(), &status) == 0 && status.st_nlink == 0)
            continue;

        if (!writeWhole(out.get(), text) || fdatasync(out.get()) != 0 || rename(draft.c_str(), file.c_str()) != 0)
        {
            error = lastError();
            unlink(draft.c_str());
            return error;
        }
        // The new name is in the folder, which some file systems cannot flush, and say so.
        const Descriptor folder(open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!folder || (fsync(folder.get()) != 0 && errno != EINVAL))
            return lastError();
        return {};
    }
}
} // namespace

Settings::Settings(std::filesystem::path path) : file(std::move(path))
{
    // The game's own file is 17 bytes, and each flush writes the file whole.
    constexpr std::uintmax_t mostBytes = 4 * kibibyte;

    if (file.empty())
        return;
    removeStaleDrafts(file);
    std::error_code error;
    if (std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found)
        return;
    try
    {
        const nlohmann::json json = readJson(file, mostBytes);
        if (!json.is_object() || !std::ranges::all_of(json, &nlohmann::json::is_boolean))
            throw LoadError("it needs to hold flags, each true or false");
        flags = json.get<decltype(flags)>();
    }
    catch (const std::exception& problem)
    {
        logProblem(
            printable("Cannot read " + file.string() + ": " + problem.what() + ", so the default settings are used"));
    }
}

void Settings::flush()
{
    if (file.empty())
        return;
    if (const std::error_code error = replace(file, nlohmann::json(flags).dump() + '\n'))
    {
        logProblem(
            printable("Cannot write " + file.string() + ": " + reasonOf(error) + ", so the settings are not saved"));
        file.clear();
    }
}
} // namespace engine

#include "engine/Settings.h"

#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <random>

namespace engine
{
Settings::Settings(std::filesystem::path path) : file(std::move(path))
{
    // The game's own file is 17 bytes, and each flush writes the file whole.
    constexpr std::uintmax_t mostBytes = 4 * kibibyte;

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
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    // Two games running at once must not write into the same draft.
    const std::filesystem::path draft = file.string() + "." + std::to_string(std::random_device()());
    std::ofstream out(draft);
    out << nlohmann::json(flags) << '\n';
    out.close();
    if (out)
        std::filesystem::rename(draft, file, error);
    if (!out || error)
    {
        logProblem(printable("Cannot write " + file.string() + ", so the settings are not saved"));
        std::filesystem::remove(draft, error);
        file.clear();
    }
}
} // namespace engine

#include "engine/Settings.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <stdexcept>

namespace engine
{
Settings::Settings(std::filesystem::path path) : file(std::move(path))
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
        return;
    try
    {
        // Opening a named pipe or a device could wait for ever, so only a plain file is read.
        if (!std::filesystem::is_regular_file(status))
            throw std::runtime_error("not a file");
        flags = nlohmann::json::parse(std::ifstream(file)).get<decltype(flags)>();
    }
    catch (const std::exception&)
    {
        logProblem("Cannot read " + file.string() + ", so the default settings are used");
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
        logProblem("Cannot write " + file.string() + ", so the settings are not saved");
        std::filesystem::remove(draft, error);
        file.clear();
    }
}
} // namespace engine

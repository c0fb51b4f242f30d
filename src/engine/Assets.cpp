#include "engine/Assets.h"

#include "engine/Log.h"

namespace engine
{
bool Assets::attempt(std::string_view name, const std::function<void(const std::filesystem::path&)>& load)
{
    if (const std::scoped_lock lock(failing); failures.contains(name))
        return false;
    const std::filesystem::path file = folder / name;
    try
    {
        std::error_code error;
        if (const auto status = std::filesystem::status(file, error); !std::filesystem::is_regular_file(status))
            throw LoadError(std::filesystem::is_directory(status) ? "a folder, not a file"
                            : std::filesystem::exists(status)     ? "not a plain file"
                                                                  : "no such file");
        load(file);
        return true;
    }
    catch (const std::exception& error)
    {
        const std::scoped_lock lock(failing);
        failures.emplace(name);
        logProblem("Cannot load " + file.string() + ": " + error.what());
        return false;
    }
}

std::shared_ptr<Texture> Assets::picture(std::string_view name)
{
    if (const auto cached = pictures.find(name); cached != pictures.end())
        return cached->second;

    auto texture = std::make_shared<Texture>();
    texture->name = name;
    attempt(name, [&](const auto& file) { texture->size = Vec2(Image::sizeOfPng(file)) / float{pixelsPerPoint}; });
    texture->decode = [this, fileName = texture->name](Image& into, std::size_t mostBytes) {
        if (!attempt(fileName, [&](const auto& file) { into.readPng(file, mostBytes); }))
            into = {};
    };
    pictures.emplace(name, texture);
    return texture;
}

void Assets::releaseUnusedPictures()
{
    std::erase_if(pictures, [](const auto& entry) { return entry.second.use_count() == 1 && !entry.second->kept; });
}
} // namespace engine

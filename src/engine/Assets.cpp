#include "engine/Assets.h"

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine
{
namespace
{
/// Every asset lies in the folder itself. A name that a damaged atlas or effect gives could otherwise reach any file.
bool isFileName(std::string_view name)
{
    const std::filesystem::path path(name);
    return path == path.filename() && name != "." && name != ".." && !name.empty();
}
} // namespace

bool Assets::attempt(std::string_view name, const std::function<void(const std::filesystem::path&)>& load)
{
    if (const std::scoped_lock lock(failing); failures.contains(name))
        return false;
    const std::filesystem::path file = folder / name;
    try
    {
        if (!isFileName(name))
            throw LoadError("not the name of a file in the asset folder");
        requirePlainFile(file);
        load(file);
        return true;
    }
    catch (const std::exception& error)
    {
        const std::scoped_lock lock(failing);
        failures.emplace(name);
        logProblem(printable("Cannot load " + file.string() + ": " + error.what()));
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
        std::optional<glm::ivec2> tooLarge;
        const bool read = attempt(fileName, [&](const auto& file) {
            try
            {
                into.readPng(file, mostBytes);
            }
            catch (const TooLargeForItsRoom& refused)
            {
                // A file that has grown since it was named, past the room that it is given, is no failure: it waits
                // for more room.
                tooLarge = refused.pixels;
            }
        });
        if (!read)
            into = {};
        return tooLarge;
    };
    pictures.emplace(name, texture);
    return texture;
}

void Assets::releaseUnusedPictures()
{
    std::erase_if(pictures, [](const auto& entry) { return entry.second.use_count() == 1 && !entry.second->kept; });
}
} // namespace engine

/*
 * Serves pictures by name from one folder, and keeps each texture in a cache. picture() reads only
 * the size and leaves behind a `decode` function, which takes pixels that decodeAhead() prepared
 * on another thread or else reads the file itself. All loading goes through attempt(), which
 * remembers what failed. Two mutexes guard the failures and the pixels decoded ahead, but
 * `pictures` has none, so the calls that look up or release pictures belong on one thread.
 */
#include "engine/Assets.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <system_error>

namespace engine
{
namespace
{
/// Every asset lies in the folder itself. A name that a damaged atlas or effect gives could otherwise reach any file.
bool isFileName(std::string_view name)
{
    // "a/b.png" fails because its filename is "b.png". The dots and the empty name equal their own
    // filename, so they are ruled out by hand.
    const std::filesystem::path path(name);
    return path == path.filename() && name != "." && name != ".." && !name.empty();
}
} // namespace

Assets::~Assets()
{
    // The decoding threads use `this`, so they must end first. An expired entry needs no wait,
    // because the last owner of a std::async future blocks until its task is over.
    for (const auto& [name, held] : decodingAhead)
        if (const auto pixels = held.lock(); pixels && pixels->valid())
            pixels->wait();
}

bool Assets::attempt(std::string_view name, const std::function<void(const std::filesystem::path&)>& load)
{
    // The lock is let go of before `load` runs, so one slow file does not hold up other threads. A
    // name that failed once is not tried again while this object lives.
    if (const std::scoped_lock lock(failing); failures.contains(name))
        return false;
    const std::filesystem::path file = folder / name;
    try
    {
        // Checked inside the `try`, so that a bad name is logged and remembered like any other
        // failure. An absolute name would have replaced `folder` in the path above.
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
    // Copies the name, since the caller's view may be gone by the time this runs. It does not
    // capture the texture's own pointer, which would keep the texture alive for ever.
    texture->decode = [this, fileName = texture->name](Image& into, std::size_t mostBytes) {
        if (takeDecodedAhead(fileName, into, mostBytes))
            return std::optional<glm::ivec2>();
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
        // A failure empties the image and still returns no size: only a picture that needs more
        // room returns one.
        if (!read)
            into = {};
        return tooLarge;
    };
    pictures.emplace(name, texture);
    return texture;
}

Assets::Ahead Assets::heldAhead(std::string_view name)
{
    Ahead ahead{.picture = picture(name), .pixels = nullptr};
    const std::scoped_lock lock(takingAhead);
    if (const auto held = decodingAhead.find(name); held != decodingAhead.end())
        ahead.pixels = held->second.lock();
    return ahead;
}

Assets::Ahead Assets::decodeAhead(std::string_view name)
{
    Ahead ahead = heldAhead(name);
    // A future stops being valid once its pixels are taken, so a picture taken before goes on to
    // the steps below.
    if (ahead.pixels && ahead.pixels->valid())
        return ahead;
    if (ahead.picture->uploaded)
    {
        // Callers share one token, so the picture stays uploaded until the last of them lets go.
        ahead.staysUploaded = ahead.picture->awaited.lock();
        if (!ahead.staysUploaded)
            ahead.picture->awaited = ahead.staysUploaded = std::make_shared<const bool>();
        return ahead;
    }

    try
    {
        ahead.pixels =
            std::make_shared<std::future<Image>>(std::async(std::launch::async, [this, name = std::string(name)] {
                Image image;
                // A failed file gives an empty image, which is handed on like any other.
                if (!attempt(name, [&](const auto& file) { image.readPng(file); }))
                    image = {};
                return image;
            }));
    }
    catch (const std::system_error&)
    {
        return ahead; // with no thread to spare, the frame that first shows it decodes it, as any other
    }
    const std::scoped_lock lock(takingAhead);
    decodingAhead.insert_or_assign(std::string(name), ahead.pixels);
    return ahead;
}

bool Assets::takeDecodedAhead(std::string_view name, Image& into, std::size_t mostBytes)
{
    // Declared outside the locked block because get() below may wait for the decoding, and must
    // not hold the mutex meanwhile.
    std::shared_ptr<std::future<Image>> pixels;
    {
        const std::scoped_lock lock(takingAhead);
        if (const auto held = decodingAhead.find(name); held != decodingAhead.end())
            pixels = held->second.lock();
    }
    // Only the first decoding may take them, and only if there is room for them: otherwise the file is read again.
    if (!pixels || !pixels->valid())
        return false;
    Image decoded = pixels->get();
    if (decoded.pixels.size() * sizeof(Colour) > mostBytes)
        return false;
    into = std::move(decoded);
    return true;
}

void Assets::releaseUnusedPictures()
{
    // A count of 1 is the cache's own pointer, so nothing else uses the picture.
    std::erase_if(pictures, [](const auto& entry) { return entry.second.use_count() == 1 && !entry.second->kept; });
    const std::scoped_lock lock(takingAhead);
    std::erase_if(decodingAhead, [](const auto& entry) { return entry.second.expired(); });
}
} // namespace engine

#include "engine/platform/TextureStore.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/platform/Decoders.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine
{
namespace
{
std::size_t bytesOf(glm::ivec2 pixels)
{
    return static_cast<std::size_t>(pixels.x) * static_cast<std::size_t>(pixels.y) * sizeof(Colour);
}

/// A few decode at once, which for the frames that bring many pictures is nearly as quick as one a core, and takes
/// less memory.
constexpr unsigned mostDecoders = 4;
} // namespace

TextureStore::TextureStore() :
    decoders(std::make_unique<Decoders>(std::clamp(std::thread::hardware_concurrency(), 1U, mostDecoders)))
{
}

TextureStore::~TextureStore() = default;

void TextureStore::startFrame()
{
    ++frame;
    std::erase_if(refused, [](const Refused& each) { return each.picture.expired(); });
    for (const Refused& each : refused)
        each.picture.lock()->uploaded.reset(); // so that it is a newcomer again, should it have room now
    spare.reset();
    for (const auto& [picture, texture] : held)
        if (picture.expired() && texture->isBackdrop())
            spare = texture;
    makeRoom(0);
}

GpuTexture& TextureStore::show(const std::shared_ptr<Texture>& picture)
{
    auto& texture = dynamic_cast<GpuTexture&>(*picture->uploaded);
    texture.lastShown = frame;
    return texture;
}

void TextureStore::showAll(std::span<const Newcomer> pictures)
{
    std::vector<glm::ivec2> expected; ///< the size of each newcomer
    std::size_t bytes = 0;
    for (const Newcomer& newcomer : pictures)
    {
        const auto known = findRefused(newcomer.picture);
        expected.push_back(known != refused.end() ? known->pixels
                                                  : glm::ivec2(newcomer.picture->size * float{pixelsPerPoint}));
        bytes += bytesOf(expected.back());
    }
    makeRoom(bytes);

    // Each newcomer in turn is given room for the size that it is expected to have, if there is room, and a share of
    // what is left over. A file that has grown past that since it was named is refused by its header.
    std::size_t room = limit - std::min(limit, heldBytes());
    std::vector<Decoders::Job> jobs;
    std::vector<std::size_t> newcomerOfJob;
    for (std::size_t i = 0; i < pictures.size(); ++i)
    {
        if (bytesOf(expected[i]) > room)
        {
            refuse(pictures[i].picture, expected[i]);
            continue;
        }
        room -= bytesOf(expected[i]);
        jobs.push_back({.picture = pictures[i].picture.get(),
                        .mostBytes = bytesOf(expected[i]),
                        // Only this thread may ask the driver, so it asks before the workers start.
                        .mipmapped = pictures[i].shrunk && GpuTexture::hasMipmapsWhenShrunk(expected[i])});
        newcomerOfJob.push_back(i);
    }
    for (Decoders::Job& job : jobs)
        job.mostBytes += room / jobs.size();

    decoders->prepareAll(jobs, [&](std::size_t job, const Prepared& ready, std::optional<glm::ivec2> tooLarge) {
        const std::shared_ptr<Texture>& picture = pictures[newcomerOfJob[job]].picture;
        if (tooLarge)
            refuse(picture, *tooLarge);
        else
            upload(picture, ready);
    });
}

std::vector<TextureStore::Refused>::iterator TextureStore::findRefused(const std::shared_ptr<Texture>& picture)
{
    return std::ranges::find_if(refused, [&](const Refused& each) { return each.picture.lock() == picture; });
}

void TextureStore::refuse(const std::shared_ptr<Texture>& picture, glm::ivec2 pixels)
{
    if (const auto known = findRefused(picture); known != refused.end())
        known->pixels = pixels;
    else
    {
        logProblem(printable("Cannot show " + picture->name + " until others make room: " + std::to_string(pixels.x) +
                             "x" + std::to_string(pixels.y) + " pixels, more than the pictures on show may take" +
                             " with the others"));
        refused.push_back({picture, pixels});
    }
    if (!blank)
        blank = std::make_shared<GpuTexture>(Prepared());
    picture->uploaded = blank;
}

void TextureStore::upload(const std::shared_ptr<Texture>& picture, const Prepared& ready)
{
    if (const auto known = findRefused(picture); known != refused.end())
        refused.erase(known);
    const bool fitsSpare = spare && spare->size == ready.image.size;
    held.push_back({picture, fitsSpare ? std::make_shared<GpuTexture>(ready, *std::exchange(spare, nullptr))
                                       : std::make_shared<GpuTexture>(ready)});
    picture->uploaded = held.back().texture;
    held.back().texture->lastShown = frame; // so that making room for the frame's next picture leaves this one be
}

std::size_t TextureStore::heldBytes() const
{
    std::size_t bytes = 0;
    for (const Held& entry : held)
        bytes += bytesOf(entry.texture->size);
    return bytes;
}

void TextureStore::makeRoom(std::size_t wanted)
{
    std::erase_if(held, [](const Held& entry) { return entry.picture.expired(); });
    std::size_t bytes = wanted + heldBytes();
    if (bytes <= budget)
        return;

    // What the last frame showed is likely still to come in this one.
    const auto mayGo = [this](const Held& entry) {
        const std::shared_ptr<Texture> picture = entry.picture.lock();
        return !picture->kept && picture->awaited.expired() && entry.texture->lastShown + 1 < frame;
    };
    std::ranges::sort(held, std::greater(),
                      [&](const Held& entry) { return mayGo(entry) ? entry.texture->lastShown : frame; });
    for (; bytes > budget && !held.empty() && mayGo(held.back()); held.pop_back())
    {
        bytes -= bytesOf(held.back().texture->size);
        held.back().picture.lock()->uploaded.reset();
    }
}
} // namespace engine

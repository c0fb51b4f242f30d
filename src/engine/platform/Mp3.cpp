#include "engine/Mp3.h"

#include "engine/Files.h"
#include "engine/Image.h"

#include <mpg123.h>

#include <cstdint>
#include <memory>
#include <string>

namespace engine
{
namespace
{
using FrameReader = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

/// The decoder's library, made to read frames without decoding them, in silence, and to stop at the first break in
/// them instead of searching past it. It is fed the bytes a piece at a time, so that it holds little more than a frame.
FrameReader openFrameReader()
{
    int error = MPG123_OK;
    FrameReader reader(mpg123_new(nullptr, &error), mpg123_delete);
    if (!reader || mpg123_param(reader.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_RESYNC, 0) != MPG123_OK ||
        mpg123_open_feed(reader.get()) != MPG123_OK)
        throw LoadError("not an MP3 sound, since the MP3 decoder would not start");
    return reader;
}

struct Frames
{
    std::size_t count = 0;
    std::size_t end = 0; ///< the byte after the last whole frame
    bool broken = false; ///< whether what follows them is neither a frame nor the start of one
};

/// Reads the frames one after another, up to the end of the bytes or the first break in them.
Frames readFrames(mpg123_handle* mp3, std::string_view bytes)
{
    Frames frames;
    for (std::size_t fed = 0;;)
    {
        const int result = mpg123_framebyframe_next(mp3);
        if (result == MPG123_OK || result == MPG123_NEW_FORMAT)
        {
            constexpr std::size_t headerBytes = 4;
            std::size_t bodyBytes = 0;
            mpg123_framedata(mp3, nullptr, nullptr, &bodyBytes);
            frames.end = static_cast<std::size_t>(mpg123_framepos(mp3)) + headerBytes + bodyBytes;
            ++frames.count;
        }
        else if (result == MPG123_NEED_MORE && fed < bytes.size())
        {
            const std::string_view piece = bytes.substr(fed, 64 * kibibyte);
            mpg123_feed(mp3, reinterpret_cast<const unsigned char*>(piece.data()), piece.size());
            fed += piece.size();
        }
        else
        {
            frames.broken = result != MPG123_NEED_MORE && result != MPG123_DONE;
            return frames;
        }
    }
}
} // namespace

bool looksLikeMp3(std::string_view bytes)
{
    return bytes.starts_with("ID3") ||
           (bytes.starts_with('\xff') && bytes.size() > 1 && (static_cast<std::uint8_t>(bytes[1]) & 0xe0U) == 0xe0U);
}

double secondsOfMp3(std::string_view bytes)
{
    const FrameReader reader = openFrameReader();
    mpg123_handle* const mp3 = reader.get();
    const Frames frames = readFrames(mp3, bytes);
    // The library passes over a tag before the frames and an ID3v1 tag after them, but takes an APE tag for damage.
    if (frames.broken && (frames.count == 0 || !bytes.substr(frames.end).starts_with("APETAGEX")))
        throw LoadError(frames.count == 0
                            ? "not an MP3 sound"
                            : "damaged at byte " + std::to_string(frames.end) + ", where an MP3 frame should start");
    long unread = 0;
    double unused = 0;
    mpg123_getstate(mp3, MPG123_BUFFERFILL, &unread, &unused);
    if (!frames.broken && unread > 0) // what it holds at the end is the start of a frame that it waits to read whole
        throw LoadError("cut short, in the frame at byte " +
                        std::to_string(bytes.size() - static_cast<std::size_t>(unread)));
    if (frames.count == 0)
        throw LoadError("not an MP3 sound");
    // An encoder may note how many frames it wrote, which shows a file cut where a frame ends.
    if (const off_t noted = mpg123_framelength(mp3); noted > static_cast<off_t>(frames.count))
        throw LoadError("cut short, after " + std::to_string(frames.count) + " of its " + std::to_string(noted) +
                        " frames");

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(mp3, &rate, &channels, &encoding) != MPG123_OK || rate <= 0)
        throw LoadError("not an MP3 sound");
    return static_cast<double>(mpg123_length(mp3)) / static_cast<double>(rate);
}
} // namespace engine

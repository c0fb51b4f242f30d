#include "engine/Mp3.h"

#include "engine/Image.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace engine
{
namespace
{
std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, 4))
        value = value << 8U | static_cast<std::uint8_t>(byte);
    return value;
}

struct Frame
{
    std::size_t bytes;
    double seconds;
};

/// The frame of MPEG audio layer III whose header starts the bytes, if they start with one. Other layers, a free bit
/// rate and the values that the standard reserves are taken as no frame.
std::optional<Frame> frameAt(std::string_view bytes)
{
    if (bytes.size() < 4)
        return std::nullopt;
    const std::uint32_t header = bigEndianAt(bytes, 0);
    const std::uint32_t version = header >> 19U & 3U; // 3 is MPEG 1, 2 MPEG 2 and 0 MPEG 2.5
    const std::uint32_t layer = header >> 17U & 3U;   // 1 is layer III
    const std::uint32_t bitRate = header >> 12U & 15U;
    const std::uint32_t sampleRate = header >> 10U & 3U;
    if (header >> 21U != 0x7ffU || version == 1 || layer != 1 || bitRate == 0 || bitRate == 15 || sampleRate == 3)
        return std::nullopt;

    const bool mpeg1 = version == 3;
    constexpr std::array<std::size_t, 15> mpeg1Kilobits{0,   32,  40,  48,  56,  64,  80, 96,
                                                        112, 128, 160, 192, 224, 256, 320};
    constexpr std::array<std::size_t, 15> mpeg2Kilobits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    constexpr std::array<std::size_t, 3> mpeg1Rates{44100, 48000, 32000};
    const std::size_t kilobits = (mpeg1 ? mpeg1Kilobits : mpeg2Kilobits).at(bitRate);
    const std::size_t rate = mpeg1Rates.at(sampleRate) >> (mpeg1 ? 0U : version == 2 ? 1U : 2U);
    const std::size_t samples = mpeg1 ? 1152 : 576;
    const std::size_t padding = header >> 9U & 1U;
    return Frame{.bytes = samples / 8 * kilobits * 1000 / rate + padding,
                 .seconds = static_cast<double>(samples) / static_cast<double>(rate)};
}

/// Where the frames start: after the ID3 tag, if there is one. Its length is noted in bytes of seven bits each, and a
/// footer of ten bytes follows it if its flags say so.
std::size_t startOfFrames(std::string_view bytes)
{
    constexpr std::size_t headerBytes = 10;
    if (!bytes.starts_with("ID3") || bytes.size() < headerBytes)
        return 0;
    std::size_t length = headerBytes;
    for (std::size_t i = 6; i < headerBytes; ++i)
        length += std::size_t{static_cast<std::uint8_t>(bytes[i]) & 0x7fU} << (7 * (headerBytes - 1 - i));
    constexpr std::uint8_t hasFooter = 0x10;
    if ((static_cast<std::uint8_t>(bytes[5]) & hasFooter) != 0)
        length += headerBytes;
    return length;
}

/// The encoder may note the file's length in bytes in its first frame, which shows a file cut where a frame ends.
void refuseCutShort(std::string_view bytes, std::size_t start, std::size_t firstFrameBytes)
{
    const std::string_view frame = bytes.substr(start, firstFrameBytes);
    std::size_t tag = frame.find("Xing");
    if (tag == std::string_view::npos)
        tag = frame.find("Info");
    if (tag == std::string_view::npos || tag + 16 > frame.size())
        return;
    const std::uint32_t flags = bigEndianAt(frame, tag + 4);
    constexpr std::uint32_t hasFrames = 1;
    constexpr std::uint32_t hasBytes = 2;
    if ((flags & hasBytes) == 0)
        return;
    const std::size_t length = bigEndianAt(frame, tag + ((flags & hasFrames) != 0 ? 12 : 8));
    if (bytes.size() < start + length)
        throw LoadError("cut short, at " + std::to_string(bytes.size()) + " of its " + std::to_string(start + length) +
                        " bytes");
}
} // namespace

bool looksLikeMp3(std::string_view bytes)
{
    return bytes.starts_with("ID3") ||
           (bytes.starts_with('\xff') && bytes.size() > 1 && (static_cast<std::uint8_t>(bytes[1]) & 0xe0U) == 0xe0U);
}

double secondsOfMp3(std::string_view bytes)
{
    const std::size_t start = startOfFrames(bytes);
    const std::optional<Frame> first = frameAt(bytes.substr(std::min(start, bytes.size())));
    if (!first)
        throw LoadError("not an MP3 sound");
    refuseCutShort(bytes, start, first->bytes);

    double seconds = 0;
    for (std::size_t at = start; at < bytes.size();)
    {
        const std::string_view rest = bytes.substr(at);
        constexpr std::size_t id3v1Bytes = 128;
        if ((rest.starts_with("TAG") && rest.size() == id3v1Bytes) || rest.starts_with("APETAGEX"))
            break;
        const std::optional<Frame> frame = frameAt(rest);
        if (!frame)
            throw LoadError("damaged at byte " + std::to_string(at) + ", where an MP3 frame should start");
        if (frame->bytes > rest.size())
            throw LoadError("cut short, in the frame at byte " + std::to_string(at));
        seconds += frame->seconds;
        at += frame->bytes;
    }
    return seconds;
}
} // namespace engine

/*
 * Reads files within a limit and turns each problem into a LoadError with a short reason.
 * readJson() builds on readFile(), which starts with requirePlainFile(), so each layer adds its
 * own checks. The printable() pair makes doubtful text fit to quote, and the longer form cleans
 * the text before it counts characters.
 */
#include "engine/Files.h"

#include "engine/Image.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cerrno>
#include <fstream>
#include <vector>

namespace engine
{
std::string reasonOf(const std::error_code& error)
{
    // Only a first letter from A to Z changes: "Permission denied" becomes "permission denied".
    std::string reason = error.message();
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z')
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    return reason;
}

void requirePlainFile(const std::filesystem::path& file)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // This follows symbolic links, so a link to a plain file passes. With `error` given it reports
    // a failure there instead of throwing, and the tests below choose the words.
    const fs::file_status status = fs::status(file, error);
    if (fs::is_regular_file(status))
        return;
    if (fs::is_directory(status))
        throw LoadError("a folder, not a file");
    if (status.type() == fs::file_type::not_found)
        throw LoadError("no such file");
    if (error == std::errc::too_many_symbolic_link_levels)
        throw LoadError("a symbolic link that leads round in a circle");
    throw LoadError(error ? reasonOf(error) : "not a plain file");
}

std::string readFile(const std::filesystem::path& file, std::uintmax_t mostBytes)
{
    const auto tooLong = [&](std::uintmax_t bytes) {
        return LoadError(std::to_string(bytes) + " bytes, more than the " + std::to_string(mostBytes) +
                         " that it may have");
    };
    requirePlainFile(file);
    std::error_code error;
    // If the size cannot be told, the error is passed over here and the limit inside the loop
    // decides.
    if (const std::uintmax_t bytes = std::filesystem::file_size(file, error); !error && bytes > mostBytes)
        throw tooLong(bytes);

    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw LoadError(reasonOf({errno, std::generic_category()}));
    // Read in pieces, since the file may have grown since its size was looked at.
    std::string text;
    std::array<char, 16 * kibibyte> piece{};
    // The last, short read fails but still has bytes to add. For 20000 bytes the pieces are 16384
    // and 3616, and the next read gets 0 and ends the loop.
    while (in.read(piece.data(), piece.size()) || in.gcount() > 0)
    {
        text.append(piece.data(), static_cast<std::size_t>(in.gcount()));
        if (text.size() > mostBytes)
            throw tooLong(text.size());
    }
    // Reaching the end also sets the stream's fail bit, so only bad() tells a real read error from
    // a normal finish.
    if (in.bad())
        throw LoadError("it cannot be read to its end");
    return text;
}

nlohmann::json readJson(const std::filesystem::path& file, std::uintmax_t mostBytes)
{
    const std::string text = readFile(file, mostBytes);
    try
    {
        return nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::exception& error)
    {
        // Its message starts with the library's own code, such as "[json.exception.out_of_range.406] ", which means
        // nothing to whoever mends the file.
        const std::string_view message = error.what();
        // Skips the two characters of "] " as well; a message without them is kept whole.
        const std::size_t code = message.find("] ");
        throw LoadError("JSON " + std::string(message.substr(code == std::string_view::npos ? 0 : code + 2)));
    }
}

std::string printable(std::string_view text)
{
    constexpr std::string_view replacement = "\xef\xbf\xbd";
    std::string result;
    result.reserve(text.size());
    for (std::size_t start = 0; start < text.size();)
    {
        const auto lead = static_cast<std::uint8_t>(text[start]);
        const std::size_t length = lead < 0x80U              ? 1
                                   : (lead & 0xe0U) == 0xc0U ? 2
                                   : (lead & 0xf0U) == 0xe0U ? 3
                                   : (lead & 0xf8U) == 0xf0U ? 4
                                                             : 0;
        // A character cut off by the end of the text is refused here, so the loop below never
        // reads past it.
        bool valid = length > 0 && start + length <= text.size();
        // The shift leaves the lead byte's own bits: a mask of 0x1f, 0x0f or 0x07 for lengths 2, 3
        // and 4. For e2 82 ac the point goes 0x2, 0x82, 0x20ac.
        char32_t point = length > 1 ? lead & (0x7fU >> length) : lead;
        for (std::size_t i = 1; valid && i < length; ++i)
        {
            const auto next = static_cast<std::uint8_t>(text[start + i]);
            valid = (next & 0xc0U) == 0x80U;
            point = point << 6U | (next & 0x3fU);
        }
        // Each code point has one shortest form, and surrogates and the controls of both ranges are not text.
        constexpr std::array<char32_t, 5> leastOfLength{0, 0, 0x80, 0x800, 0x10000};
        valid = valid && point >= leastOfLength.at(length) && point <= 0x10ffff && (point < 0xd800 || point > 0xdfff) &&
                point >= 0x20 && (point < 0x7f || point > 0x9f);
        if (valid)
            result += text.substr(start, length);
        else
            result += replacement;
        // After a bad byte only that byte is skipped, so a good character right behind a broken
        // one survives. Line breaks and tabs count as controls and are replaced too.
        start += valid ? length : 1;
    }
    return result;
}

std::string printable(std::string_view text, std::size_t mostCharacters)
{
    std::string clean = printable(text);
    std::vector<std::size_t> characters; // where each starts
    // Bytes of the form 10xxxxxx continue a character, so every other byte starts one. This holds
    // because `clean` is valid UTF-8 by now.
    for (std::size_t i = 0; i < clean.size(); ++i)
        if ((static_cast<std::uint8_t>(clean[i]) & 0xc0U) != 0x80U)
            characters.push_back(i);
    // A limit of 0 leaves the text uncut.
    if (characters.size() <= mostCharacters || mostCharacters == 0)
        return clean;
    // One character is set aside for the ellipsis: a limit of 10 keeps 4 from the start and 5 from
    // the end.
    const std::size_t head = (mostCharacters - 1) / 2;
    const std::size_t tail = mostCharacters - 1 - head;
    return clean.substr(0, characters[head]) + "\xe2\x80\xa6" + clean.substr(characters[characters.size() - tail]);
}
} // namespace engine

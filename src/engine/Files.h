#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine
{
// Files that anyone could have changed are read warily. Each of these throws LoadError, which says why in a few words.

constexpr std::uintmax_t kibibyte = 1024;
constexpr std::uintmax_t mebibyte = 1024 * kibibyte;

/// The system's words for why something failed, in the lower case of the game's own reasons: "permission denied". An
/// errno is worded as `reasonOf({errno, std::generic_category()})`.
std::string reasonOf(const std::error_code& error);

/// Refuses all but a plain file: opening a named pipe or a device could wait for ever.
void requirePlainFile(const std::filesystem::path& file);

/// The whole of a plain file. One longer than `mostBytes` is refused before it is read, since reading and parsing it
/// could take the game a minute and gigabytes.
std::string readFile(const std::filesystem::path& file, std::uintmax_t mostBytes);

/// As readFile(), parsed.
nlohmann::json readJson(const std::filesystem::path& file, std::uintmax_t mostBytes);

/// The text with each byte that is not valid UTF-8, and each control character, replaced by U+FFFD, so that what a
/// damaged file holds can be quoted in one readable line.
std::string printable(std::string_view text);

/// As printable(), with the middle of a text longer than `mostCharacters` left out, so that a word or a path of any
/// length can be quoted in one line.
std::string printable(std::string_view text, std::size_t mostCharacters);
} // namespace engine

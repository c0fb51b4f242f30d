// Plays the real game with no window: one command a line in, one line of JSON out. docs/testing.md lists the commands.

#include "engine/Allocator.h"
#include "engine/WindowSize.h"
#include "support/Player.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>
#include <span>
#include <sstream>

namespace
{
using Json = nlohmann::ordered_json;
using support::Player;

constexpr const char* usage = "usage: playtest [--size WxH] [--seed N] [--screen CLASS]";
// Compared in seconds, so a full day is still accepted; the error text in act() spells the same
// figure out and has to change with it.
constexpr double longestWait = 86400;

/// The values that make up the rest of a line, no more and no fewer.
template <typename... Values>
void read(std::istream& words, const std::string& expected, Values&... values)
{
    std::string extra;
    // With no values the fold is just the stream, so the second test decides: "up" passes and "up
    // 3" throws. With values, both a missing or malformed number and a trailing word throw.
    if (!(words >> ... >> values) || words >> extra)
        throw std::runtime_error("expected " + expected);
}

// Keeps three decimals, so 1.23456 goes out as 1.235.
double rounded(double value)
{
    return std::round(value * 1000) / 1000;
}

template <typename T>
Json orNull(const std::optional<T>& value)
{
    // An empty optional becomes JSON null, so its key stays in the answer.
    return value ? Json(*value) : Json();
}

Json details(Player& player)
{
    Json sprites = Json::array();
    // Each box goes out as its minimum corner and then its width and height, not as two corners.
    for (const auto& [picture, box, opacity] : player.sprites())
        sprites.push_back(
            {{"picture", picture},
             {"box", {rounded(box.min.x), rounded(box.min.y), rounded(box.size().x), rounded(box.size().y)}},
             {"opacity", opacity}});
    std::vector<std::string> sounds = player.takeSounds();
    std::erase(sounds, Player::hush);
    return {{"sprites", sprites}, {"sounds", sounds}, {"music", orNull(player.music())}, {"missing", player.missing()}};
}

// Expects the command word to be consumed already. Numbers and stray words are checked before the
// player is touched, so a malformed line leaves the game where it was.
void act(Player& player, const std::string& command, std::istream& words)
{
    if (command == "wait")
    {
        double seconds = 0;
        read(words, "wait SECONDS", seconds);
        if (seconds < 0 || seconds > longestWait)
            throw std::runtime_error("a wait is between 0 and 86400 seconds");
        player.wait(support::Seconds(seconds));
    }
    else if (command == "down" || command == "move")
    {
        support::Vec2 point{};
        read(words, command + " X Y", point.x, point.y);
        command == "down" ? player.down(point) : player.move(point);
    }
    else if (command == "up" || command == "back")
    {
        read(words, command + " alone");
        command == "up" ? player.up() : player.back();
    }
    else if (command == "shot")
    {
        std::string file;
        // The rest of the line is the file name, inner spaces included. Without a name getline
        // fails first, and no picture is taken.
        if (!std::getline(words >> std::ws, file) || !player.shot().savePng(file))
            throw std::runtime_error("cannot write a picture to '" + file + "'");
    }
    else if (command == "state")
        read(words, "state alone");
    else
        throw std::runtime_error("unknown command '" + command + "'");
}

Json answer(Player& player, const std::string& line)
{
    std::istringstream words(line);
    std::string command;
    // A blank line leaves the command empty and is answered as an unknown command.
    words >> command;
    try
    {
        act(player, command, words);
    }
    catch (const std::runtime_error& error)
    {
        // A runtime_error costs only this line; other exceptions travel on to main and end the
        // run.
        return {{"error", error.what()}};
    }
    // Built after act(), so the values show the game as the command left it.
    Json result{{"screen", player.screen()},
                {"step", orNull(player.step())},
                {"time", rounded(player.time().count())},
                {"touch", player.canTouch()}};
    if (command == "state")
        result.update(details(player));
    return result;
}

/// A stream would take "-1" for the largest seed of all.
std::uint32_t parseSeed(std::string_view text)
{
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // Parsing stops at the first non-digit, so "12x" fails on the end check; empty text and
    // 4294967296 fail on the error code.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("--seed needs a whole number from 0 to " +
                                 std::to_string(std::numeric_limits<std::uint32_t>::max()));
    return seed;
}

void run(std::span<char*> arguments)
{
    std::optional<support::Vec2> size = support::Vec2(1136, 640);
    std::uint32_t seed = 1;
    std::string screen = "LoadingScreen";
    // Options are taken in pairs and a repeated one overrides the earlier. An unknown option or a
    // lone last word stays in the span and leads to the usage error below.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2))
    {
        const std::string_view option = arguments[0];
        const std::string value = arguments[1];
        if (option == "--size")
        {
            size = engine::parseWindowSize(value);
            if (!size)
                throw std::runtime_error(std::string("--size needs ") + engine::windowSizeRule);
        }
        else if (option == "--seed")
            seed = parseSeed(value);
        else if (option == "--screen")
            screen = value;
        else
            break;
    }
    if (!arguments.empty())
        throw std::runtime_error(usage);

    Player player(*size, seed);
    if (!player.open(screen))
        throw std::runtime_error("there is no screen called " + screen);
    // Runs until input ends. Bad UTF-8, perhaps echoed from an unknown command, is replaced
    // because dump would otherwise throw outside answer()'s try. The flush lets a program on a
    // pipe read each reply before sending its next line.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << answer(player, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}
} // namespace

int main(int argc, char** argv)
{
    // Has to stay ahead of run(), which creates the Player.
    engine::keepPicturesOffTheHeap();
    try
    {
        run({argv + 1, argv + argc});
        return 0;
    }
    catch (const std::exception& error)
    {
        // Goes to stderr, leaving stdout with nothing but JSON lines.
        std::cerr << "playtest: " << error.what() << '\n';
        return 2;
    }
}

/*
 * Reads the command line from left to right, and throws at the first word that it does not know or
 * size that it cannot read.
 */
#include "desktop/Options.h"

#include "engine/Files.h"
#include "engine/WindowSize.h"

#include <string>

namespace desktop
{
Options parseOptions(std::span<char* const> words)
{
    Options options;
    for (auto word = words.begin(); word != words.end(); ++word)
    {
        const std::string option = *word;
        if (option == "--help")
            options.help = true;
        else if (option == "--fullscreen")
            options.fullscreen = true;
        else if (option == "--size")
        {
            // The size is the next word, so the loop steps over it here. After a --size that ends
            // the line, the comparison keeps that missing word from being read.
            const auto size = ++word == words.end() ? std::nullopt : engine::parseWindowSize(*word);
            if (!size)
                throw UsageError(std::string("--size needs ") + engine::windowSizeRule);
            options.size = *size;
        }
        else
        {
            // A word of any length and bytes, cut to what could be an option.
            constexpr std::size_t longestShown = 60;
            throw UsageError("unknown option '" + engine::printable(option, longestShown) + "'");
        }
    }
    return options;
}
} // namespace desktop

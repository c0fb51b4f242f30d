/*
 * Runs the game on a desktop: options first, then the application, its window and its runtime, and
 * last the main loop until the game ends. What fails on the way is thrown up to main(), which
 * prints it and returns 2 for a bad command line or 1 for any other standard exception.
 */
#include "app/EntryPoint.h"
#include "desktop/Folders.h"
#include "desktop/MainLoop.h"
#include "desktop/Options.h"
#include "engine/Allocator.h"

#include <iostream>

namespace
{
void play(const desktop::Options& options)
{
    using engine::Display;

    // Comes first, so that a missing asset folder is reported before any window opens.
    const std::filesystem::path assets = desktop::assetFolder();
    engine::Application& app = createApplication();
    Display display({.title = "Jolly Little Kitchen",
                     .size = options.size,
                     .mode = options.fullscreen ? Display::Mode::Fullscreen : Display::Mode::Windowed,
                     .surface = app.surfaceAttributes()});
    // Declared after the display, so it is destroyed first, while the window still exists.
    engine::Runtime game({.windowSize = options.size,
                          .assetFolder = assets,
                          .settingsFile = desktop::settingsFile(),
                          .audioDevice = engine::openSpeakers(),
                          .seed = std::random_device()()});
    game.assets.attempt(desktop::windowIcon, [&](const auto& file) { display.setIcon(engine::Image::loadPng(file)); });

    if (!app.start())
        throw std::runtime_error("Cannot start the game");
    desktop::runMainLoop(display, game, app);
}
} // namespace

int main(int argc, char** argv)
{
    engine::keepPicturesOffTheHeap();
    try
    {
        // Skips the program's own name.
        const desktop::Options options = desktop::parseOptions({argv + 1, argv + argc});
        if (options.help)
            std::cout << desktop::usage;
        else
            play(options);
        return 0;
    }
    catch (const desktop::UsageError& error)
    {
        std::cerr << "jolly-kitchen: " << error.what() << '\n' << desktop::usage;
        return 2;
    }
    catch (const std::exception& error)
    {
        std::cerr << "jolly-kitchen: " << error.what() << '\n';
        return 1;
    }
}

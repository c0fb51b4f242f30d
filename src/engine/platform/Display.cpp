#include "engine/Display.h"

#include "engine/platform/Renderer.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <optional>
#include <string_view>

namespace engine
{
namespace
{
template <typename T>
T* opened(T* result, const std::string& what)
{
    if (!result)
        throw std::runtime_error("Cannot open " + what + ": " + SDL_GetError());
    return result;
}

struct VideoSystem
{
    explicit VideoSystem(Display::Mode mode)
    {
        if (mode == Display::Mode::Offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("Cannot open a display: ") + SDL_GetError());

        // With no screen SDL falls back on a driver that shows nothing, and the game would run unseen for ever.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy"))
        {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("Cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* openWindow(const Display::Options& options)
{
    const SurfaceAttributes& surface = options.surface;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.samples);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.mode == Display::Mode::Fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const glm::ivec2 size(options.size);
    return opened(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
        "a window");
}

/// The largest box of the game's proportions in the middle of a window, on whole pixels.
Rect letterbox(Vec2 window, Vec2 game)
{
    const Vec2 size = glm::max(glm::round(game * std::min(window.x / game.x, window.y / game.y)), 1.0f);
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return {corner, corner + size};
}
} // namespace

struct Display::Parts
{
    explicit Parts(const Options& options) :
        video(options.mode),
        window(openWindow(options), SDL_DestroyWindow),
        context(opened(SDL_GL_CreateContext(window.get()), "OpenGL ES 2"), SDL_GL_DeleteContext)
    {
    }

    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    Renderer renderer;
    std::optional<RenderTarget> backstage;
};

Display::Display(const Options& options) : parts(std::make_unique<Parts>(options))
{
    SDL_GL_SetSwapInterval(1);
}

Display::~Display() = default;

void Display::setIcon(const Image& icon)
{
    std::vector<Colour> pixels = icon.pixels;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.size.x, icon.size.y, 32, icon.size.x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(parts->window.get(), surface.get());
}

void Display::present(const DrawList& frame, Vec2 gameSize)
{
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(parts->window.get(), &pixels.x, &pixels.y);
    parts->renderer.draw(frame, gameSize, {.framebuffer = 0, .size = pixels, .viewport = letterbox(pixels, gameSize)});
    SDL_GL_SwapWindow(parts->window.get());
}

Vec2 Display::toGame(Vec2 windowShare, Vec2 gameSize) const
{
    const Rect shown = letterbox(windowSize(), gameSize);
    const Vec2 point = Vec2(windowShare.x, 1 - windowShare.y) * windowSize();
    return (point - shown.min) / shown.size() * gameSize;
}

Vec2 Display::windowSize() const
{
    glm::ivec2 size{};
    SDL_GetWindowSize(parts->window.get(), &size.x, &size.y);
    return size;
}

void Display::render(const DrawList& frame, Vec2 gameSize)
{
    if (!parts->backstage || parts->backstage->size != glm::ivec2(gameSize))
        parts->backstage.emplace(gameSize);
    parts->renderer.draw(frame, gameSize, parts->backstage->destination());
    glFinish();
}

Image Display::capture(const DrawList& frame, Vec2 gameSize)
{
    const RenderTarget film(gameSize);
    parts->renderer.draw(frame, gameSize, film.destination());
    return film.read();
}
} // namespace engine

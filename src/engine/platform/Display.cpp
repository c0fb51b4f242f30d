#include "engine/Display.h"

#include "engine/platform/BufferAge.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/SwapChain.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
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
    // Off screen the window only carries the context, and what it shows is kept in buffers of its own.
    const glm::ivec2 size = options.mode == Display::Mode::Offscreen ? glm::ivec2(1) : glm::ivec2(options.size);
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

using Corner = std::array<GLubyte, 4>;

/// The bottom left pixel of the framebuffer bound.
Corner corner()
{
    Corner pixel{};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

Image read(const Destination& destination)
{
    Image image{.size = destination.size, .pixels = {}};
    image.pixels.resize(image.width() * static_cast<std::size_t>(image.size.y));
    glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
    glReadPixels(0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (auto top = image.pixels.begin(), bottom = image.pixels.end(); top + image.size.x <= bottom - image.size.x;
         top += image.size.x, bottom -= image.size.x)
        std::swap_ranges(top, top + image.size.x, bottom - image.size.x);
    return image;
}
} // namespace

struct Display::Parts
{
    explicit Parts(const Options& options) :
        video(options.mode),
        window(openWindow(options), SDL_DestroyWindow),
        context(opened(SDL_GL_CreateContext(window.get()), "OpenGL ES 2"), SDL_GL_DeleteContext),
        tellsAge(options.mode == Mode::Offscreen ? options.tellsBufferAge : bool(bufferAge()))
    {
        if (options.mode == Mode::Offscreen)
            offscreen.emplace(glm::ivec2(options.size),
                              static_cast<std::size_t>(std::max(options.offscreenBuffers, 1)));
    }

    /// Where present() draws.
    Destination screen(Vec2 gameSize)
    {
        if (!offscreen)
        {
            glm::ivec2 pixels{};
            SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
            return {.framebuffer = 0, .size = pixels, .viewport = letterbox(pixels, gameSize)};
        }
        Destination destination = offscreen->back();
        destination.viewport = letterbox(destination.size, gameSize);
        return destination;
    }

    /// Shows what was drawn.
    void swap()
    {
        if (!offscreen)
            return SDL_GL_SwapWindow(window.get());
        offscreen->swap();
    }

    /// How many frames ago what the next frame is drawn over was shown, or 0 if never, as far as is known.
    int ageOfBackBuffer(const DrawList& frame, Vec2 gameSize)
    {
        if (tellsAge)
            return offscreen ? offscreen->ageOfBack() : bufferAge().value_or(0);
        if (std::exchange(judgeAgain, false))
            keepsLastFrame = keepsBackBuffer(frame, gameSize);
        return keepsLastFrame ? 1 : 0;
    }

    /// Whether a swap leaves the frame just shown in the back buffer, to be drawn over, as drivers that copy do.
    /// Drivers that swap between buffers leave an older frame there, and then every frame is drawn whole.
    /// To find out, the frame is shown whole twice, each time with a different shade in its corner pixel, so that
    /// the player sees the game and not a test picture. The back buffer holds the last frame if its corner is just
    /// as the driver stored the second shade: an older frame of the game, whose corner may be as bright, would need
    /// that very colour there, and the second shade of the trial before is another. Before the window's first frame,
    /// which is not kept waiting for it, nothing is shown but the shades. What is shown next is drawn whole.
    bool keepsBackBuffer(const DrawList& frame, Vec2 gameSize)
    {
        static const DrawList nothing;
        const DrawList& trial = showedAFrame ? frame : nothing;
        const float lastShade = trials++ % 2 == 0 ? 0.125f : 0.1875f;
        Corner mark{};
        for (const float shade : {0.0625f, lastShade})
        {
            shown.forget();
            const Destination destination = screen(gameSize);
            renderer.drawChanges(trial, gameSize, destination, shown, 0);
            glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 1, 1);
            glClearColor(shade, shade, shade, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
            mark = corner();
            swap();
        }
        shown.forget();
        glBindFramebuffer(GL_FRAMEBUFFER, screen(gameSize).framebuffer);
        return corner() == mark;
    }

    /// A window that was covered, hidden or resized has lost what it showed. One that is shown again, resized, or
    /// put on or off the full screen may also have a driver that now keeps its frames otherwise.
    static int SDLCALL noticeLoss(void* self, SDL_Event* event)
    {
        auto& parts = *static_cast<Parts*>(self);
        const SDL_WindowEvent& change = event->window;
        if (event->type != SDL_WINDOWEVENT || change.windowID != SDL_GetWindowID(parts.window.get()))
            return 0;
        switch (change.event)
        {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: parts.judgeAgain = true; [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: parts.shown.forget();
        }
        return 0;
    }

    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    Renderer renderer;
    std::optional<RenderTarget> backstage;

    std::optional<SwapChain> offscreen; ///< what the window shows in, off screen

    BufferAge bufferAge;
    bool tellsAge;
    bool judgeAgain = true;
    int trials = 0;
    bool keepsLastFrame = false;
    bool showedAFrame = false;
    ShownFrames shown;
};

Display::Display(const Options& options) : parts(std::make_unique<Parts>(options))
{
    SDL_GL_SetSwapInterval(1);
    SDL_AddEventWatch(Parts::noticeLoss, parts.get());
}

Display::~Display()
{
    SDL_DelEventWatch(Parts::noticeLoss, parts.get());
}

void Display::setIcon(const Image& icon)
{
    std::vector<Colour> pixels = icon.pixels;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.size.x, icon.size.y, 32, icon.size.x * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(parts->window.get(), surface.get());
}

std::size_t Display::present(const DrawList& frame, Vec2 gameSize)
{
    const int age = parts->ageOfBackBuffer(frame, gameSize);
    const std::size_t drawn = parts->renderer.drawChanges(frame, gameSize, parts->screen(gameSize), parts->shown, age);
    if (drawn > 0)
    {
        parts->swap();
        parts->showedAFrame = true;
    }
    if (parts->offscreen)
        glFinish(); // as a window's swap would wait for the drawing
    // The window shows its first picture before the driver is kept busy with what is needed only later.
    parts->renderer.buildNextMipmapShader();
    return drawn;
}

void Display::forget()
{
    parts->shown.forget();
}

Image Display::shown(Vec2 gameSize, std::size_t swapsAgo) const
{
    return read(parts->offscreen ? parts->offscreen->shown(swapsAgo) : parts->screen(gameSize));
}

Vec2 Display::toGame(Vec2 windowShare, Vec2 gameSize) const
{
    const Rect shown = letterbox(windowSize(), gameSize);
    const Vec2 point = Vec2(windowShare.x, 1 - windowShare.y) * windowSize();
    return (point - shown.min) / shown.size() * gameSize;
}

void Display::resize(Vec2 size)
{
    if (!parts->offscreen)
        throw std::logic_error("Only the player resizes a window on screen");
    parts->offscreen->resize(glm::ivec2(size));
    parts->judgeAgain = true;
    parts->shown.forget();
}

Vec2 Display::windowSize() const
{
    if (parts->offscreen)
        return parts->offscreen->size();
    glm::ivec2 size{};
    SDL_GetWindowSize(parts->window.get(), &size.x, &size.y);
    return size;
}

void Display::limitPictures(std::size_t bytes)
{
    parts->renderer.limitPictures(bytes);
}

void Display::render(const DrawList& frame, Vec2 gameSize)
{
    if (!parts->backstage || parts->backstage->size != glm::ivec2(gameSize))
        parts->backstage.emplace(gameSize);
    parts->renderer.draw(frame, gameSize, parts->backstage->destination());
    glFinish();
    parts->renderer.buildNextMipmapShader();
}

Image Display::capture(const DrawList& frame, Vec2 gameSize)
{
    const RenderTarget film(gameSize);
    parts->renderer.draw(frame, gameSize, film.destination());
    Image picture = film.read();
    parts->renderer.buildNextMipmapShader();
    return picture;
}
} // namespace engine

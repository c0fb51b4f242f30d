#pragma once

#include "engine/Application.h"
#include "engine/Texture.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine
{
/// A window to draw in. It must outlive every texture that it has drawn, and so the Runtime.
class Display
{
public:
    enum class Mode
    {
        Windowed,
        Fullscreen,
        Offscreen ///< needs no screen at all
    };

    struct Options
    {
        std::string title{};
        Vec2 size{1, 1}; ///< of the window, which off screen is only a picture
        Mode mode = Mode::Windowed;
        SurfaceAttributes surface{};
        /// Off screen, the window draws in so many buffers in turn, as with a driver that flips between them and so
        /// does not keep the last frame for the next; and it tells how old each is, or leaves the display to find out.
        int offscreenBuffers = 1;
        bool tellsBufferAge = true;
    };

    /// Throws std::runtime_error, with a message for the user, if there is nothing to draw on.
    explicit Display(const Options& options);
    ~Display();

    void setIcon(const Image& icon);

    /// Shows a frame of a game of the given size as large as it fits, with bars around it. It draws only what
    /// differs from the frame before, and when nothing does the window is left alone. Returns the pixels drawn.
    /// Off screen, it returns once they are drawn.
    std::size_t present(const DrawList& frame, Vec2 gameSize);
    /// Has the next present() draw the whole window.
    void forget();
    /// The window's pixels, as the last present() of a game of that size left them. Off screen, where each buffer
    /// keeps what it showed, also what was shown so many swaps before, as far back as there are buffers.
    [[nodiscard]] Image shown(Vec2 gameSize, std::size_t swapsAgo = 0) const;

    /// The point of the game under a point of the real window, given in shares of it from its top left.
    [[nodiscard]] Vec2 toGame(Vec2 windowShare, Vec2 gameSize) const;
    /// The real window's size, in the units of mouse events.
    [[nodiscard]] Vec2 windowSize() const;
    /// Off screen, gives the window another size, as the player may give a window on screen.
    void resize(Vec2 size);

    /// Refuses a picture, which then shows nothing, if all that is on show would take more than so many bytes with it.
    void limitPictures(std::size_t bytes = mostBytesOnShow);

    /// Draws a frame out of sight, one pixel to each of the game's, and waits until it is done.
    void render(const DrawList& frame, Vec2 gameSize);
    /// As render(), and returns the pixels.
    Image capture(const DrawList& frame, Vec2 gameSize);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
} // namespace engine

#pragma once

namespace engine
{
/// Bits per pixel of the drawing surface, and its samples.
struct SurfaceAttributes
{
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 0, samples = 0;
};

/// What a game gives its host to drive. Only surfaceAttributes() is called before the Runtime exists.
class Application
{
public:
    virtual ~Application() = default;

    [[nodiscard]] virtual SurfaceAttributes surfaceAttributes() const = 0;
    virtual bool start() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};
} // namespace engine

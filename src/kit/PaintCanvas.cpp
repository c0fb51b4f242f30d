/*
 * Paints layers into a window-sized canvas, from which brushes then erase alpha so that the scene
 * beneath shows.
 */
#include "kit/PaintCanvas.h"

#include "engine/Runtime.h"

PaintCanvas::PaintCanvas(GameScreen& owner, int z) :
    screen(owner), canvas(screen.addChild(std::make_unique<engine::Canvas>(engine::runtime().windowSize), z))
{
    canvas.setPosition(canvas.size() / 2.0f);
    canvas.hide();
}

Sprite& PaintCanvas::addBrush(std::string_view picture, double scale) const
{
    Sprite& brush = screen.add({.picture = picture, .scale = scale, .z = -1});
    brush.setBlend(engine::Blend::Erase);
    return brush;
}

void PaintCanvas::CaptureState(const Group& layers)
{
    // Without this, the last photograph would remain under the new one.
    canvas.clear();
    engine::runtime().assets.releaseUnusedPictures();
    for (const Node* layer : layers)
        canvas.paint(*layer);
    canvas.show();
}

void PaintCanvas::drawBrush(Sprite& brush, Vec2 point)
{
    // The brush stays at this point afterwards, and EatingStage::bite() reads its box there to
    // mark checkpoints.
    brush.setPosition(point);
    canvas.paint(brush, engine::Channels::AlphaOnly);
}

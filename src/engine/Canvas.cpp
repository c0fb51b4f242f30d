#include "engine/Canvas.h"

namespace engine
{
Canvas::Canvas(Vec2 canvasSize)
{
    setSize(canvasSize);
    clear();
}

void Canvas::clear()
{
    texture = std::make_shared<Texture>();
    texture->size = size();
}

void Canvas::paint(const Node& node, Channels channels)
{
    DrawList strokes;
    node.drawTree(strokes);
    for (Quad& stroke : strokes)
    {
        stroke.channels = channels;
        if (stroke.texture != texture)
            texture->strokes.push_back(std::move(stroke));
    }
}

void Canvas::draw(DrawList& list, const Transform& toWindow) const
{
    // Erasing lowers alpha and leaves colour, so shown like other textures every hole would glow.
    if (!texture->strokes.empty())
        list.push_back({.texture = texture,
                        .shape = toWindow * onto({{0, 0}, size()}),
                        .tint = {255, 255, 255, opacity()},
                        .blend = Blend::StraightAlpha});
}
} // namespace engine

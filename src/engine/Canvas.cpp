#include "engine/Canvas.h"

namespace engine
{
namespace
{
/// Pictures never change, but another canvas may be painted on again before this one is shown.
std::shared_ptr<Texture> snapshotOf(const Texture& canvas)
{
    auto copy = std::make_shared<Texture>();
    copy->size = canvas.size;
    copy->strokes = canvas.strokes;
    return copy;
}
} // namespace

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
        if (stroke.texture == texture)
            continue;
        if (!stroke.texture->decode)
            stroke.texture = snapshotOf(*stroke.texture);
        stroke.channels = channels;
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

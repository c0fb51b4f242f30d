#pragma once

#include "engine/Node.h"

namespace engine
{
/// An off-screen picture that nodes are drawn into. Its space is the window's.
class Canvas : public Node
{
public:
    explicit Canvas(Vec2 canvasSize);

    /// Makes every pixel transparent.
    void clear();

    /// Draws a node and its children as they are now. Later changes to them leave the canvas alone.
    void paint(const Node& node, Channels channels = Channels::All);

private:
    void draw(DrawList& list, const Transform& toWindow) const override;

    std::shared_ptr<Texture> texture;
};
} // namespace engine

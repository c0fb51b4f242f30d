#pragma once

#include "engine/Node.h"

#include <string_view>

namespace engine
{
class Sprite : public Node
{
public:
    explicit Sprite(std::string_view picture) { setPicture(picture); }

    [[nodiscard]] const std::string& picture() const { return texture->name; }

    /// The sprite takes the new picture's size and keeps everything else.
    void setPicture(std::string_view picture);
    void setTexture(std::shared_ptr<Texture> replacement);
    /// Keeps the picture ready to show for the rest of the game, for one that many screens show and that is slow to
    /// decode. It counts against the budget for pictures all that while.
    void keepPicture() { texture->kept = true; }

    /// Mirrors the picture left to right. Children stay where they are.
    void setFlipped(bool mirrored) { flipped = mirrored; }
    void setBlend(Blend mode) { blend = mode; }

protected:
    void draw(DrawList& list, const Transform& toWindow) const override;

private:
    std::shared_ptr<Texture> texture;
    bool flipped = false;
    Blend blend = Blend::Normal;
};
} // namespace engine

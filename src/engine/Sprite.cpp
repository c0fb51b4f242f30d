/*
 * Shows one texture as a single quad, and takes the node's size from that texture.
 */
#include "engine/Sprite.h"

#include "engine/Runtime.h"

namespace engine
{
void Sprite::setPicture(std::string_view picture)
{
    setTexture(runtime().assets.picture(picture));
}

void Sprite::setTexture(std::shared_ptr<Texture> replacement)
{
    texture = std::move(replacement);
    setSize(texture->size);
}

void Sprite::draw(DrawList& list, const Transform& toWindow) const
{
    // Swapped x corners mirror the picture within the same box: 40 points wide, it runs from 40 to
    // 0.
    const Rect area = flipped ? Rect{{size().x, 0}, {0, size().y}} : Rect{{0, 0}, size()};
    list.push_back(
        {.texture = texture, .shape = toWindow * onto(area), .tint = {255, 255, 255, opacity()}, .blend = blend});
}
} // namespace engine

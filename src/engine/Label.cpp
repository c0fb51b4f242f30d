/*
 * Text becomes pixels once, when it is set, and drawing only places the finished texture. Before
 * the first setText() nothing is drawn.
 */
#include "engine/Label.h"

#include "engine/Runtime.h"

namespace engine
{
void Label::setText(std::string text)
{
    content = std::move(text);
    // Empty text never reaches the font: the image stays 0 by 0, and so does the label.
    Image image;
    if (!content.empty())
        runtime().assets.attempt(
            font, [&](const auto& file) { image = Image::ofText(content, file, points * pixelsPerPoint); });

    texture = std::make_shared<Texture>();
    texture->size = Vec2(image.size) / float{pixelsPerPoint};
    // The lambda keeps the pixels and hands out copies, so it can be called repeatedly.
    texture->decode = [image = std::move(image)](Image& into, std::size_t /*mostBytes*/) {
        into = image;
        return std::nullopt;
    };
    setSize(texture->size);
}

void Label::draw(DrawList& list, const Transform& toWindow) const
{
    if (texture)
        list.push_back(
            {.texture = texture, .shape = toWindow * onto({{0, 0}, size()}), .tint = {255, 255, 255, opacity()}});
}
} // namespace engine

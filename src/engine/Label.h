#pragma once

#include "engine/Node.h"

#include <string>

namespace engine
{
/// White, centred text in a TrueType font. The text sets the size.
class Label : public Node
{
public:
    Label(std::string fontFile, int fontSize) : font(std::move(fontFile)), points(fontSize) {}

    [[nodiscard]] const std::string& text() const { return content; }
    void setText(std::string text);

private:
    void draw(DrawList& list, const Transform& toWindow) const override;

    std::string font;
    int points;
    std::string content;
    std::shared_ptr<Texture> texture;
};
} // namespace engine

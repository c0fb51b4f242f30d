/*
 * Builds a screen's sprites from Prop descriptions and gives buttons their dips. The add functions
 * all end in addTo, which applies the plain design values, and then adjust what differs, chiefly
 * the scale.
 */
#include "kit/Staging.h"

#include "engine/Runtime.h"

std::string numbered(std::string_view stem, int number)
{
    return std::string(stem) + std::to_string(number) + ".png";
}

std::vector<std::string> numbered(std::string_view stem, std::initializer_list<int> numbers)
{
    std::vector<std::string> pictures;
    for (const int number : numbers)
        pictures.push_back(numbered(stem, number));
    return pictures;
}

Staging::Staging(Node& screenNode) : layout(engine::runtime().windowSize), root(screenNode) {}

Sprite& Staging::add(const Prop& prop) const
{
    Sprite& sprite = addTo(root, prop);
    // Replaces the unfitted scale from addTo, which suits only a child that takes on its parent's
    // scale.
    sprite.setScale(fit(prop.scale));
    return sprite;
}

Sprite& Staging::addTo(Node& parent, const Prop& prop)
{
    Sprite& sprite = parent.addChild(std::make_unique<Sprite>(prop.picture), prop.z);
    sprite.setPosition(prop.at);
    sprite.setScale(static_cast<float>(prop.scale));
    sprite.setRotation(prop.rotation);
    sprite.setOpacity(prop.opacity);
    sprite.setFlipped(prop.flipped);
    sprite.setVisible(!prop.hidden);
    return sprite;
}

Sprite& Staging::addProbe(Prop prop) const
{
    prop.opacity = 0;
    return add(prop);
}

Sprite& Staging::addBackdrop(std::string_view picture, int z) const
{
    Sprite& backdrop = add({.picture = picture, .at = at(568, 320), .z = z});
    // Each axis gets its own scale in place of the even one from add, so the picture fills a
    // window of other proportions.
    backdrop.setScale({layout.scaleX, layout.scaleY});
    return backdrop;
}

Sprite& Staging::addDimPanel(int z) const
{
    // It is one smooth gradient, so a small picture looks the same and takes a sixteenth of the memory.
    Sprite& panel = addBackdrop("BG_CompleteQuestion.png", z);
    // Worked out from the picture's own size: 284 by 160 in a window of 1136 by 640 gives 4 on
    // both axes.
    panel.setScale(engine::runtime().windowSize / panel.size());
    return panel;
}

Timeline& Staging::bounce(Node& button, double dip, Seconds each, double rest) const
{
    // The scales are absolute, so a button that rests at another size than 1 must pass it as rest.
    return button.animate().scaleTo(fit(dip), each).scaleTo(fit(rest), each);
}

Timeline& Staging::beckon(Timeline& timeline, double dip, Seconds each, double rest) const
{
    for (const double size : {dip, rest, dip, rest})
        timeline.scaleTo(fit(size), each);
    return timeline;
}

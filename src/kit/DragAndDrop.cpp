#include "kit/DragAndDrop.h"

#include <utility>

Rect Glide::drawnBox(const Node& thing) const
{
    // The holder is only ever moved, never scaled or turned.
    const Rect box = thing.box();
    return {box.min + wayLeft.position(), box.max + wayLeft.position()};
}

void Glide::settle()
{
    lying.reset();
    wayLeft.stopAnimations();
    wayLeft.setPosition({0, 0});
}

void Glide::place(Node& thing, Vec2 point, Callback landed)
{
    thing.setPosition(point);
    if (!lying)
        return;
    const Vec2 way = *std::exchange(lying, std::nullopt) - point;
    wayLeft.stopAnimations();
    wayLeft.setPosition(way);
    // Quick at first, so that it is soon nearly there, and gentle as it comes to the finger.
    Timeline& slide = wayLeft.animate().moveTo(way / 4.0f, 0.08s).moveTo({0, 0}, 0.12s);
    if (landed)
        slide.then(std::move(landed));
}

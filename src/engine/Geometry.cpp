/*
 * Does the plane geometry of boxes and affine maps, with y up and maps applied to column vectors.
 */
#include "engine/Geometry.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <initializer_list>

namespace engine
{
bool Rect::contains(Vec2 point) const
{
    return !isEmpty() && point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

bool Rect::meets(const Rect& other) const
{
    return !isEmpty() && !other.isEmpty() && min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
}

Rect intersection(const Rect& a, const Rect& b)
{
    // Boxes that lie apart give a `min` beyond `max`, which isEmpty() recognises.
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Transform placement(Vec2 position, float degrees, Vec2 scale)
{
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    // GLM takes columns, so these are the images of the x axis, the y axis and the origin. At 90
    // degrees the x axis goes to (0, -1), which is clockwise.
    return {{cosine * scale.x, -sine * scale.x, 0}, {sine * scale.y, cosine * scale.y, 0}, {position, 1}};
}

Transform onto(const Rect& box)
{
    return {{box.size().x, 0, 0}, {0, box.size().y, 0}, {box.min, 1}};
}

Vec2 apply(const Transform& transform, Vec2 point)
{
    return {transform * glm::vec3(point, 1)};
}

Rect bounds(const Transform& transform, const Rect& box)
{
    const Vec2 first = apply(transform, box.min);
    Rect around{first, first};
    // All four corners count, since after a turn any of them may be outermost.
    for (const Vec2 corner : {box.max, Vec2{box.min.x, box.max.y}, Vec2{box.max.x, box.min.y}})
    {
        const Vec2 point = apply(transform, corner);
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}
} // namespace engine

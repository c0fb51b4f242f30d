#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine
{
using Vec2 = glm::vec2;

/// An affine map of the plane.
using Transform = glm::mat3;

/// An upright box. y is up, so `min` is its bottom-left corner.
struct Rect
{
    Vec2 min{};
    Vec2 max{};

    [[nodiscard]] Vec2 size() const { return max - min; }
    [[nodiscard]] Vec2 centre() const { return (min + max) / 2.0f; }
    [[nodiscard]] bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// Edges count as inside, but an empty box holds nothing and meets nothing.
    [[nodiscard]] bool contains(Vec2 point) const;
    [[nodiscard]] bool meets(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

constexpr Rect unitSquare{{0, 0}, {1, 1}};

[[nodiscard]] Rect intersection(const Rect& a, const Rect& b);

/// Scales, then turns clockwise by so many degrees, then moves to `position`.
[[nodiscard]] Transform placement(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

/// Takes the unit square onto `box`.
[[nodiscard]] Transform onto(const Rect& box);

[[nodiscard]] Vec2 apply(const Transform& transform, Vec2 point);

/// The upright box around the transformed `box`.
[[nodiscard]] Rect bounds(const Transform& transform, const Rect& box);
} // namespace engine

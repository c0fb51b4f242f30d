#pragma once

#include "engine/Geometry.h"

#include <initializer_list>
#include <vector>

/// Turns a point of the 1136 x 640 design space into a point of the window.
struct Mapping
{
    engine::Vec2 factors{1, 1};
    engine::Vec2 shift{0, 0};

    [[nodiscard]] engine::Vec2 operator()(engine::Vec2 point) const { return point * factors + shift; }
    [[nodiscard]] engine::Vec2 operator()(float x, float y) const { return (*this)({x, y}); }

    [[nodiscard]] std::vector<engine::Vec2> path(std::vector<engine::Vec2> points) const;

    /// The same mapping moved by so many window pixels, if the condition holds.
    [[nodiscard]] Mapping shiftedIf(bool condition, engine::Vec2 pixels) const
    {
        return {factors, condition ? shift + pixels : shift};
    }
};

/// How the design space fits the device's window.
struct ScreenLayout
{
    static constexpr engine::Vec2 designSize{1136, 640};

    explicit ScreenLayout(engine::Vec2 window);

    /// Stretches the design over the whole window.
    [[nodiscard]] Mapping GetPositionMin() const { return {{scaleX, scaleY}}; }

    /// Keeps the design's proportions. On a wide window, design x = `anchor` lands where stretching would put it.
    [[nodiscard]] Mapping keepingAspect(float anchor) const;

    /// For points beyond the design's sides, which such a mapping would leave in view on a wide window: it keeps
    /// its heights, and stretches x.
    [[nodiscard]] Mapping wingsOf(const Mapping& place) const
    {
        return {{scaleX, place.factors.y}, {0, place.shift.y}};
    }

    /// Whether this is a tablet whose width, or either side, is exactly one of these.
    /// A wide window such as 1366 x 768 shares a number with a tablet, but is none.
    [[nodiscard]] bool isTabletOfWidth(std::initializer_list<float> pixels) const;
    [[nodiscard]] bool isTabletWithSide(std::initializer_list<float> pixels) const;

    float windowWidth;
    float windowHeight;
    float scaleX;
    float scaleY;
    float scaleMin;
};

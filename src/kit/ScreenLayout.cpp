/*
 * Derives the scales that fit the design to a window, and recognises tablets by shape and exact
 * pixel size.
 */
#include "kit/ScreenLayout.h"

#include <algorithm>

namespace
{
bool isTablet(const ScreenLayout& layout, float side, std::initializer_list<float> pixels)
{
    // The shape must be narrower than 3:2. 1024 x 768 passes with 2048 < 2304; 1366 x 768 fails
    // with 2732.
    return layout.windowWidth * 2 < layout.windowHeight * 3 && std::ranges::count(pixels, side) > 0;
}
} // namespace

std::vector<engine::Vec2> Mapping::path(std::vector<engine::Vec2> points) const
{
    std::ranges::transform(points, points.begin(), *this);
    return points;
}

ScreenLayout::ScreenLayout(engine::Vec2 window) :
    windowWidth(window.x),
    windowHeight(window.y),
    scaleX(window.x / designSize.x),
    scaleY(window.y / designSize.y),
    scaleMin(std::min(scaleX, scaleY))
{
}

Mapping ScreenLayout::keepingAspect(float anchor) const
{
    // In a 2272 x 640 window scaleX is 2 and scaleMin 1, so an anchor of 568 gives a shift of 568
    // and lands at 1136, as stretching would.
    return {{scaleMin, scaleMin}, {(scaleX - scaleMin) * anchor, 0}};
}

bool ScreenLayout::isTabletOfWidth(std::initializer_list<float> pixels) const
{
    return isTablet(*this, windowWidth, pixels);
}

bool ScreenLayout::isTabletWithSide(std::initializer_list<float> pixels) const
{
    return isTablet(*this, windowWidth, pixels) || isTablet(*this, windowHeight, pixels);
}

/*
 * Cuts the sprite's quad and its texture region to the same share, so 25 shows an unstretched
 * quarter.
 */
#include "engine/ProgressBar.h"

#include <algorithm>

namespace engine
{
void ProgressBar::setPercentage(float percentage)
{
    share = std::clamp(percentage / 100, 0.0f, 1.0f);
}

void ProgressBar::draw(DrawList& list, const Transform& toWindow) const
{
    Sprite::draw(list, toWindow);
    Quad& bar = list.back();
    bar.region.max.x = share;
    bar.shape *= onto(bar.region);
}
} // namespace engine

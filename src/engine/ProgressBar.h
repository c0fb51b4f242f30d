#pragma once

#include "engine/Sprite.h"

namespace engine
{
/// A picture that is uncovered from left to right.
class ProgressBar : public Sprite
{
public:
    using Sprite::Sprite;

    /// From 0 to 100.
    void setPercentage(float percentage);

private:
    void draw(DrawList& list, const Transform& toWindow) const override;

    float share = 0;
};
} // namespace engine

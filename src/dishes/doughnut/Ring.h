#pragma once

#include "kit/Vocabulary.h"

#include <array>

namespace doughnut
{
/// The design points at which a doughnut stops on its way from the sheet of dough to the table.
struct Journey
{
    Vec2 inSheet;
    Vec2 inPan;
    float leap; ///< the height of its jump into the pan
    Vec2 onDish;
    Vec2 onPlate;
    Vec2 served;
};

/// The left, the back, the right and the front doughnut.
inline constexpr std::array<Journey, 4> journeys{{
    {{560, 312}, {270, 340}, 150, {760, 252}, {146, 236}, {446, 286}},
    {{654, 393}, {356, 363}, 150, {854, 300}, {258, 260}, {558, 310}},
    {{753, 314}, {446, 343}, 200, {953, 254}, {360, 225}, {660, 275}},
    {{653, 228}, {356, 288}, 200, {853, 218}, {258, 215}, {558, 265}},
}};

struct Ring
{
    enum State
    {
        Raw,
        Fried, ///< or on its way to that
        Coated
    };

    const Journey& way;
    Sprite& sprite;
    Sprite& hole; ///< the piece that is punched out of its middle
    State ringState = Raw;
};
} // namespace doughnut

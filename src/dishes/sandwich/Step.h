#pragma once

namespace sandwich
{
/// What the two screens wait for, in the order of play.
enum Step : int
{
    AwaitKnife = 11,
    Buttering = 12,
    Buttered = 13,

    AwaitVegetables = 0,
    AddingVegetables = 6,
    AddingCheese = 4,
    AwaitTopSlice = 201,
    Closed = 203 ///< through the sticks, the cut and the eating
};
} // namespace sandwich

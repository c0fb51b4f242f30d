#pragma once

namespace cupcake
{
/// What the screen waits for, in the order of play.
enum Step : int
{
    AwaitFlour = 1,
    PouringFlour = 2,
    AwaitFirstEgg = 3,
    AwaitSecondEgg = 4,
    CrackingLastEgg = 5,
    AwaitButter = 6,
    DroppingButter = 7,
    AwaitVanilla = 8,
    PouringVanilla = 9,
    AwaitWater = 10,
    PouringWater = 11,
    AwaitMixer = 12,
    Mixing = 13,
    Mixed = 14,
    AwaitSpoon = 15,
    FillingCup = 16,
    CupFilled = 1000,
    AtOven = 1001,
    AwaitTakeOut = 1002,
    TakingOut = 1003,
    Decorating = 18
};
} // namespace cupcake

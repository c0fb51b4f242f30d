#pragma once

namespace waffles
{
/// What the screen waits for or plays, in the order of play.
enum Step : int
{
    Opening = 1,
    AwaitFlour = 2,
    AwaitSugar = 11,  ///< also while the flour pours
    AwaitSalt = 1000, ///< also while the sugar pours
    ShakingSalt = 1001,
    AwaitDryWhisk = 1002,
    MixingDry = 1003,
    BowlReturning = 3,
    AwaitMilk = 4,
    PouringMilk = 5,
    AwaitFirstEgg = 6,
    CrackingFirstEgg = 7,
    AwaitSecondEgg = 8,
    CrackingSecondEgg = 9,
    AwaitSyrup = 10,
    PouringSyrup = 100,
    AwaitVanilla = 101,
    PouringVanilla = 102,
    AwaitWetWhisk = 103,
    MixingWet = 104,
    AwaitIron = 105,
    IronOpened = 106,
    AwaitBrush = 107,
    Oiling = 108,
    AwaitSpoon = 109,
    FirstSpoonful = 110,
    SecondSpoonful = 111,
    AwaitShutting = 112,
    Baking = 113,
    Baked = 114,
    AwaitOpening = 115,
    AwaitTopping = 116, ///< also while the waffles go from the iron to the plate
    ToppingFirst = 118,
    ToppingSecond = 119,
    Eating = 120,
    Eaten = 121
};
} // namespace waffles

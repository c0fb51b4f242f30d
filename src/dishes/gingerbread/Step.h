#pragma once

namespace gingerbread
{
/// What the screen waits for, in the order of play. Where no step follows an ingredient's, it is poured at the next
/// one's, with touch locked.
enum Step : int
{
    Opening = 1,
    AwaitFlour = 2,
    AwaitSoda = 3,
    AwaitSalt = 4,
    ShakingSalt = 5,
    AwaitFirstEgg = 6,
    CrackingFirstEgg = 7,
    AwaitSecondEgg = 8,
    CrackingSecondEgg = 9,
    AwaitButter = 10,
    AwaitCloves = 11,
    AwaitCinnamon = 12,
    AwaitNutmeg = 13,
    ShakingNutmeg = 14,
    AwaitSyrup = 15,
    PouringSyrup = 16,
    AwaitWhisk = 17,
    Mixing = 18,

    AwaitDough = 19,
    CarryingDough = 20,
    DoughPutDown = 21,
    AwaitPin = 22,
    Rolling = 23,
    AwaitFirstCut = 24,
    CuttingFirst = 25,
    AwaitSecondCut = 26,
    CuttingSecond = 27,
    AwaitThirdCut = 28,
    CuttingThird = 29,
    AwaitClearing = 30,
    ClearingCutter = 31,
    AwaitFirstCookie = 32,
    LiftingFirst = 33,
    AwaitSecondCookie = 34,
    LiftingSecond = 35,
    AwaitThirdCookie = 36,

    AtOven = 37,
    Baking = 38,
    AwaitTakeOut = 39,
    TakingOut = 40,

    Decorating = 41,
    IcingPicked = 42,
    FinishingLastCookie = 43,
    Serving = 44,
    Eating = 45,
    Eaten = 46
};
} // namespace gingerbread

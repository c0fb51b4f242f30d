/*
 * Numbers the steps of the hotdog game; other code does arithmetic on some of them, so the values
 * matter as well as the names.
 */
#pragma once

namespace hotdog
{
/// What the screen waits for, in the order of play.
enum Step : int
{
    SettingOut = 2,
    AwaitOilSpoon = 3,
    ScoopingOil = 4,
    CarryingOil = 5,
    PouringOil = 6,
    AwaitOnion = 7,
    PouringOnion = 9,
    AwaitOnionSpatula = 10,
    StirringOnion = 11,
    AwaitGarlic = 12,
    AwaitSaltSpoon = 14,
    ScoopingSalt = 15,
    CarryingSalt = 16,
    PouringSalt = 17,
    ScoopingPaprika = 18,
    CarryingPaprika = 19,
    AwaitSpiceSpatula = 20,
    StirringSpices = 21,
    AwaitServingSpatula = 22,
    ChoosingClump = 23,
    // These three must stay consecutive and match the order of clumps, whose index is added to the
    // first.
    CarryingClump1 = 24,
    CarryingClump2 = 25,
    CarryingClump3 = 26,
    OnionLeaving = -1,
    AwaitKnife = 44,
    Cutting = 45,
    Toasting = 46,
    Toasted = 47,
    Plating = 48,
    // From here to Decorated the values must run without a gap, since tapTopping() advances by 1.
    AwaitLettuce = 49,
    AwaitSausage = 50,
    AwaitFriedOnion = 51,
    AwaitTomato = 52,
    AwaitPickle = 53,
    AwaitKetchup = 54,
    AwaitMustard = 55,
    Decorated = 56,
    Eating = 100,
    Eaten = 101
};
} // namespace hotdog

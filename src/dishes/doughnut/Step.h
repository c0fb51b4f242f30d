#pragma once

#include "dishes/stations/DoughStep.h"

namespace doughnut
{
/// What the screen waits for, in the order of play. The egg and the milk come between the water and the whisk of
/// dough::Step. From the cutter on, an animation plays at the step that then awaits the next tap.
enum Step : int
{
    ClearingIngredients = 111,
    AwaitEgg = 119,
    CrackingEgg = 110,
    AwaitMilk = 121,
    MilkPoured = 122,

    AwaitFirstRing = dough::Rolled,
    AwaitSecondRing = 19,
    AwaitThirdRing = 20,
    AwaitFourthRing = 21,
    AwaitFirstHole = 22,
    AwaitSecondHole = 23,
    AwaitThirdHole = 24,
    AwaitFourthHole = 25,
    AllCut = 26,

    AwaitStoveOn = 27,
    AwaitOil = 28,
    Frying = 29,
    AwaitStrainer = 30,
    AwaitStoveOff = 31,
    Coating = 32,
    Eating = 33
};
} // namespace doughnut

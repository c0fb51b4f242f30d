#pragma once

#include "dishes/stations/DoughStep.h"

namespace cake
{
/// What the screen waits for, in the order of play. The steps of dough::Step come between the first of these.
enum Step : int
{
    AwaitEgg = dough::AwaitSalt,
    AwaitFirstSpoonful = dough::AwaitYeast,
    AwaitSecondSpoonful = 7,
    AwaitFlavour = 111,
    PouringFlavour = 112,
    AwaitBowl = 14,
    FillingPan = 16,
    AtOven = 25,
    Baking = 28,
    AwaitTakeOut = 29,
    TakingOut = 30,
    ChoosingCream = 23,
    SpreadingCream = 24,
    CreamDone = 2000,
    Decorating = 150,
    Eating = 31,
    Eaten = 32
};
} // namespace cake

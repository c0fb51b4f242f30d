#pragma once

#include "dishes/stations/DoughStep.h"

namespace pizza
{
/// What the screen waits for, in the order of play, after the steps of dough::Step.
enum Step : int
{
    CarryingBase = 19,
    AwaitSpoon = 23,
    SpreadingSauce = 24,
    AwaitCheese = 2000,
    SprinklingCheese = 2001,
    CheeseDone = 25,
    Topping = 26,
    AtOven = 27,
    Baking = 28,
    AwaitTakeOut = 29,
    TakingOut = 30,
    Eating = 31,
    Eaten = 32
};
} // namespace pizza

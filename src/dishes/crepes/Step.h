#pragma once

namespace crepes
{
/// What the screen waits for or plays, in the order of play.
enum Step : int
{
    Opening = 1,
    AwaitFlour = 2,
    PouringFlour = 3,
    AwaitMilk = 4,
    PouringMilk = 5,
    AwaitFirstEgg = 6,
    CrackingFirstEgg = 7,
    AwaitSecondEgg = 8,
    CrackingSecondEgg = 9,
    AwaitButter = 10,
    AwaitSugar = 11, ///< also while the butter falls
    ShakingSugar = 12,
    AwaitWhisk = 13,
    Whisking = 14,
    AwaitKnob = 15,
    Lighting = 16,
    AwaitOil = 17,
    PouringOil = 18,
    AwaitSpoon = 19,
    Spooning = 20,
    Cooking = 21, ///< until the crepe is on its plate
    AwaitChocolate = 22,
    AddingChocolate = 23,
    AwaitStrawberries = 24,
    AwaitFirstFold = 25, ///< also while the strawberries fall
    AwaitSecondFold = 26,
    Eating = 27,
    Eaten = 28
};
} // namespace crepes

#pragma once

/// The steps that the dough dishes have in common. A pour plays at the step that then awaits the next ingredient.
namespace dough
{
enum Step : int
{
    AwaitFlour = 0,
    AwaitSalt = 2,
    AwaitSugar = 4,
    AwaitYeast = 6,
    AwaitWater = 8,
    PouringWater = 10,
    AwaitWhisk = 11,
    Mixing = 12,
    Mixed = 13,
    AwaitDough = 14,
    CarryingDough = 15,
    AwaitPin = 16,
    Rolling = 17,
    Rolled = 18
};
} // namespace dough

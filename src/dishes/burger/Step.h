#pragma once

namespace burger
{
/// What the first screen waits for, in the order of play. While a carousel is up, the step is its index instead.
enum Step : int
{
    BunChosen = 1,
    AwaitKnife = 2,
    CuttingBun = 3,
    BunOpen = 4,

    // The home-made patty.
    ShelfArriving = 4,
    AwaitIngredient = 5,
    SpoonToJar = 6,
    SpoonToPan = 7,
    AddingIngredient = 8,
    AwaitMilk = 9,
    PouringMilk = 10,
    AwaitStirring = 11,
    Stirring = 12,
    Stirred = 13,
    AwaitBoard = 14,
    BoardArriving = 15,
    AwaitMeat = 16,
    MeatToBoard = 17,
    Shaping = 18,
    PattyToDish = 19,
    Shaped = 28,
    AwaitStove = 29,
    StoveArriving = 30,
    AwaitKnob = 31,
    AwaitTongs = 32,
    Frying = 33,
    AwaitTongsAgain = 39,
    OutOfPan = 40,
    Fried = 45,

    // The ready patty.
    AwaitGrillTongs = 99,
    TongsToDish = 100,
    OntoGrill = 101,
    AwaitTurn = 102,
    Turned = 103,
    TongsToGrill = 104,
    OffGrill = 105,
    Grilled = 106
};

/// The steps of the second screen. While a vegetable is cut, the step counts the cuts from 0 to 6.
enum DressingStep : int
{
    AwaitSpoon = 0,
    SpoonInHand = 1,
    Spread = 2,
    Dressed = 4,
    Uncut = 0,
    ToppingReady = 6
};
} // namespace burger

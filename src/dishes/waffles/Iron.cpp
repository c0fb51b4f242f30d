/*
 * Brings in the waffle iron, has it oiled and fills it with two spoonfuls of batter. callIron()
 * staggers the arrivals, and tapIron() then takes the iron, the brush, the spoon and the iron
 * again, each at its own step. The second spoonful needs no tap: CompleteedTask() starts it when
 * the first is done, and afterwards sends the bowls away.
 */
#include "dishes/waffles/Waffles_Screen.h"

namespace waffles
{
namespace
{
// Both trips dip at the same point of the bowl and differ in the plate they fill and in how much
// they leave behind.
constexpr BatterSpoon::Trip firstTrip{.overBowl = {96, 333}, .overTarget = {556, 397}, .leftInBowl = 0.85f, .dip = 50};
constexpr BatterSpoon::Trip secondTrip{.overBowl = {96, 333}, .overTarget = {706, 365}, .leftInBowl = 0.8f, .dip = 50};

// Over the lower plate, then up over the lid.
const std::vector<Vec2> brushStrokes = {{705, 375}, {740, 320}, {790, 310}, {805, 345}, {737, 461},
                                        {775, 505}, {740, 465}, {845, 505}, {865, 440}, {895, 457}};
} // namespace

Waffles_Screen::Oil Waffles_Screen::makeOil()
{
    const Vec2 away = station.wings(1385, 360);
    return {.bowlBack = add({.picture = "Hot_Dog_Bowl1.png", .at = away}),
            .bowlFront = add({.picture = "Hot_Dog_Bowl2.png", .at = away}),
            .brush = add({.picture = "Brush_Oill1.png", .at = away, .rotation = 30})};
}

void Waffles_Screen::callIron()
{
    // The hint comes after 0.35s, while the iron needs 0.45s to arrive, so the iron can be tapped
    // before it stands still.
    station.bowl.animate().moveTo(place(190, 280), 0.35s).with().scaleTo(fit(0.85), 0.35s).then(hint());
    iron.body.animate().moveTo(place(686, 400), 0.45s);
    oil.bowl.animate().wait(1s).moveTo(place(990, 315), 0.45s);
    oil.brush.animate().wait(1.5s).moveTo(place(965, 195), 0.45s);
}

bool Waffles_Screen::tapIron()
{
    if (tapped(iron.body, AwaitIron)) // it may still be sliding in, and must go on to its place
    {
        CallSound("choose.mp3");
        // IronOpened is a passing step: its row in the prompt table leads on to AwaitBrush.
        step = IronOpened;
        iron.body.setPicture("Waffles_Oven2.png");
        HandMoveCall();
    }
    else if (station.accept(oil.brush, AwaitBrush, Oiling))
        oilIron();
    else if (station.accept(spoon.sprite, AwaitSpoon, FirstSpoonful))
        spoon.carry(mixture.batter, iron.firstWaffle, firstTrip, finishStep());
    else if (station.accept(iron.body, AwaitShutting, Baking))
        shutIron();
    else if (station.accept(iron.body, AwaitOpening, AwaitTopping))
        openIron();
    else
        return false;
    return true;
}

void Waffles_Screen::oilIron()
{
    // The brush needs 0.45s to reach the bowl, and the oil there shrinks from that moment.
    oil.inBowl.animate().wait(0.45s).scaleTo(0.6f, 0.1s);
    // The brush gets to the iron after 0.45s, 0.01s and 0.65s, or 1.11s in all, so the oil begins
    // to show just after the strokes begin.
    iron.oil.animate().wait(1.2s).fadeTo(100, 3.5s);

    Timeline& brushing = oil.brush.animate().moveTo(place(1045, 370), 0.45s).frames({"Brush_Oill2.png"}, 0.01s);
    brushing.moveTo(place(660, 339), 0.65s).moveThrough(place.path(brushStrokes), 0.45s);
    brushing.then(station.sparkle({686, 400})).moveTo(station.wings(1385, 457), 0.65s).then(finishStep());
}

void Waffles_Screen::spoonSecondWaffle()
{
    // Set by hand, as no tap starts this spoonful. It must precede the carry, whose finishStep()
    // would otherwise find FirstSpoonful and start the same trip again.
    step = SecondSpoonful;
    spoon.carry(mixture.batter, iron.secondWaffle, secondTrip, finishStep()).moveTo(station.wings(1385, 350), 0.65s);
}

void Waffles_Screen::clearBowls()
{
    oil.bowl.animate().moveTo(station.wings(1385, 315), 0.7s);
    station.bowl.animate().moveTo(station.wings(-200, 280), 0.7s).then(hint());
}
} // namespace waffles

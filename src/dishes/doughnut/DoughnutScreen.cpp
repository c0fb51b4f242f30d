/*
 * Routes taps, drags and finished steps of the doughnut game to the stage that is due. A tap goes
 * down a chain of handlers until one takes it; through accept it moves step on before that
 * handler's animations start. When a step has played, CompleteedTask uses the new step to bring in
 * what comes next or to show the hand. The rings carry a state of their own beside step, because
 * the child may take them in a free order.
 */
#include "dishes/doughnut/DoughnutScreen.h"

#include <algorithm>

namespace doughnut
{
namespace
{
constexpr StepHint bowlHints[] = {
    {AwaitEgg, {{815, 360}, {755, 360}, 0.6s}},
    {AwaitMilk, {{168, 274}, {520, 333}, 0.6s}},
};

constexpr Hint cutLeft{{260, 300}, {530, 300}, 0.8s};
constexpr Hint cutBack{{260, 300}, {665, 395}, 0.8s};
constexpr Hint cutRight{{260, 300}, {745, 282}, 0.8s};
constexpr Hint cutFront{{260, 300}, {665, 222}, 0.8s};
constexpr Hint turnKnob{{405, 146}, {455, 146}, 0.5s};

// The four cutter paths serve two rounds, first the rings and then the holes. They end close to
// the inSheet points: cutLeft stops at (530, 300), and the left ring lies at (560, 312).
constexpr StepHint ringHints[] = {
    {AwaitFirstRing, cutLeft},
    {AwaitSecondRing, cutBack},
    {AwaitThirdRing, cutRight},
    {AwaitFourthRing, cutFront},
    {AwaitFirstHole, cutLeft},
    {AwaitSecondHole, cutBack},
    {AwaitThirdHole, cutRight},
    {AwaitFourthHole, cutFront},
    {AwaitStoveOn, turnKnob},
    {AwaitOil, {{637, 258}, {278, 465}, 1s, 0s}},
    {Frying, {{939, 298}, {278, 465}, 1s, 0s}},
    {AwaitStrainer, {{893, 443}, {278, 415}, 1s, 0s}},
    {AwaitStoveOff, turnKnob},
    {Coating, {{885, 240}, {557, 238}, 1s, 0s}},
};
} // namespace

DoughnutScreen::DoughnutScreen() : DishScreen({.coverZ = 4001}) {}

void DoughnutScreen::TouchOnSprite()
{
    if (menu.tap() || station.tap() || tapEgg() || tapMilk() || mixer.tap() || table.tap() || tapCutter() ||
        tapFryer() || tapFriedRing())
        return;
    eating.tap();
}

void DoughnutScreen::onTouchesMoved(Vec2 finger)
{
    if (step == dough::Mixing)
        stirDough(finger);
    else if (table.drag(finger))
        sheet.animate().moveTo(place(650, 300), 0.4s);
}

void DoughnutScreen::CompleteedTask()
{
    returnControl();
    switch (step)
    {
    case dough::AwaitSalt: return station.bringInIngredients();
    // The step changes first, so that the next completion finds ClearingIngredients and calls the
    // egg.
    case dough::PouringWater: step = ClearingIngredients; return station.clearIngredients();
    case ClearingIngredients: return callEgg();
    case CrackingEgg: return callMilk();
    case MilkPoured: return callWhisk();
    case dough::AwaitWhisk: return mixer.pointAtWhisk();
    case dough::Rolled: return callCutter(1s);
    default: return HandMoveCall();
    }
}

void DoughnutScreen::HandMoveCall()
{
    // Ring hints go through place, so they shift with the sheet and the pan on tablets; bowl hints
    // do not. A step in neither table falls back to the station.
    if (!hand.showFor(step, bowlHints) && !hand.showFor(step, ringHints, place))
        station.pointAtIngredient();
}

void DoughnutScreen::InstructionCall()
{
    if (step == dough::AwaitFlour)
        station.bringInBowl();
    else if (step == Eating)
        popup.show({.text = "Tap to Eat...", .close = Instruction::Close::Delayed}, eating.serving());
}

bool DoughnutScreen::accept(const Node& node, Step awaited, Step next)
{
    if (!tapped(node, awaited))
        return false;
    CallSound("next.mp3");
    playStep(next);
    return true;
}

Ring* DoughnutScreen::takeRing(Step awaited, Ring::State from, Ring::State to)
{
    for (Ring& ring : rings)
    {
        // The awaited step is passed as the next one too, so step stays put, and the changed
        // ringState keeps the same ring from being taken twice.
        if (ring.ringState == from && accept(ring.sprite, awaited, awaited))
        {
            ring.ringState = to;
            return &ring;
        }
    }
    return nullptr;
}

bool DoughnutScreen::allRingsAre(Ring::State wanted) const
{
    return std::ranges::all_of(rings, [wanted](const Ring& ring) { return ring.ringState == wanted; });
}

Group DoughnutScreen::allRings() const
{
    Group all;
    for (const Ring& ring : rings)
        all.add(ring.sprite);
    return all;
}
} // namespace doughnut

/*
 * Routes touches and finished steps to the stage they belong to. Taps are offered to each part in
 * turn until one takes them, while drags are chosen mostly by step. CompleteedTask() and
 * InstructionCall() then start whatever follows the step just ended.
 */
#include "dishes/pizza/PizzaScreen.h"

namespace pizza
{
namespace
{
constexpr StepHint hints[] = {
    {dough::Rolled, {{700, 320}, {320, 325}, 0.8s}},
    {AwaitCheese, {{835, 225}, {775, 225}, 0.65s}},
    {Topping, {{280, 560}, {555, 355}, 1.3s}},
};
}

PizzaScreen::PizzaScreen() : DishScreen({.coverZ = 4001}) {}

void PizzaScreen::TouchOnSprite()
{
    // The first part to return true ends the search, so the order is the priority; eating gets
    // what no other part wanted.
    if (menu.tap() || station.tap() || mixer.tap() || table.tap() || tapBase() || tapSpoon() || tapCheese() ||
        tapToppings() || tapOven())
        return;
    eating.tap();
}

void PizzaScreen::onTouchesMoved(Vec2 finger)
{
    if (step == dough::Mixing)
        stirDough(finger);
    else if (table.drag(finger))
        callPan();
    else if (step == CarryingBase)
        carryBase(finger);
    else if (step == SpreadingSauce)
        spreadSauce(finger);
}

void PizzaScreen::CompleteedTask()
{
    returnControl();
    switch (step)
    {
    case dough::AwaitSalt: return station.bringInIngredients();
    case dough::PouringWater: return callWhisk();
    case dough::AwaitWhisk: return mixer.pointAtWhisk();
    case CheeseDone: return callToppings();
    // Once baked, the pizza waits for a tap, so just the step changes.
    case Baking: step = AwaitTakeOut; return;
    case TakingOut: return bringToTable();
    default: return HandMoveCall();
    }
}

void PizzaScreen::HandMoveCall()
{
    // Steps without an entry in hints fall back to pointing at an ingredient.
    if (!hand.showFor(step, hints))
        station.pointAtIngredient();
}

void PizzaScreen::InstructionCall()
{
    if (step == dough::AwaitFlour)
        station.bringInBowl();
    else if (step == CheeseDone)
        animate().wait(1s).then(finishStep());
    else if (step == Eating)
        inviteToEat();
}
} // namespace pizza

/*
 * Steers the cake screen by the value of step. Taps are offered to each stage in turn until one
 * takes them, finger moves go to the batter or the cream, and CompleteedTask() starts whatever
 * follows the step just finished. The dough station's steps and the cake's own share that one
 * variable, so their values must not clash.
 */
#include "dishes/cake/CakeScreen.h"

namespace cake
{
namespace
{
constexpr StepHint hints[] = {
    {AwaitFirstSpoonful, {{887, 395}, {540, 370}, 1s, 0s}},
    {AwaitSecondSpoonful, {{887, 395}, {540, 370}, 1s, 0s}},
    {dough::AwaitWater, {{850, 204}, {540, 370}, 1s, 0s}},
    {AwaitBowl, {{575, 345}, {255, 275}, 0.8s}},
};
}

CakeScreen::CakeScreen() : DishScreen({.popupZ = 300100, .coverZ = 4001}) {}

void CakeScreen::TouchOnSprite()
{
    if (menu.tap() || station.tap() || tapEgg() || tapSpoon() || tapBottle() || mixer.tap() || tapBowl() || tapOven() ||
        tapCream() || tapDecorations())
        return;
    eating.tap();
}

void CakeScreen::onTouchesMoved(Vec2 finger)
{
    if (step == dough::Mixing)
        stirBatter(finger);
    else if (step == SpreadingCream)
        spreadCream(finger);
}

void CakeScreen::CompleteedTask()
{
    returnControl();
    // Cases that break go on to the hand hint below, and those that return skip it. After
    // dough::Mixed, callPan() sets AwaitBowl, and HandMoveCall() then finds the hint for that new
    // step.
    switch (step)
    {
    case AwaitEgg: return callIngredients();
    case AwaitFirstSpoonful: slideSpoon(960); break;
    case dough::AwaitWater: slideSpoon(1500); break;
    case dough::PouringWater: clearIngredients(); return callBottles();
    case dough::Mixed: callPan(); break;
    case FillingPan: return clearBowl();
    case AtOven: return goToOven();
    case Baking: step = AwaitTakeOut; return;
    case TakingOut: return leaveOven();
    default: break;
    }
    HandMoveCall();
}

void CakeScreen::HandMoveCall()
{
    // Steps without an entry in hints are left to the station, which points at an ingredient.
    if (!hand.showFor(step, hints))
        station.pointAtIngredient();
}

void CakeScreen::InstructionCall()
{
    // clearBowl() sets AtOven and goToOven() leaves it so, which is how the oven is chosen here.
    if (step == dough::AwaitFlour)
        station.bringInBowl();
    else if (step == AtOven)
        oven.OwenCall();
    else if (step == ChoosingCream)
        setOutStand();
    else if (step == Eating)
        popup.show({.text = "Tap to Eat...", .close = Instruction::Close::Delayed}, eating.serving());
}
} // namespace cake

/*
 * Runs the gingerbread game by its step: taps go through a chain of handlers, and CompleteedTask
 * brings in what is needed once a step has played. The hints come from a table, save in
 * decorating, where the hand points at the cookie whose turn it is. The screen is covered after
 * baking and after decorating, and Ads_LoadingCall and InstructionCall tell the two apart by
 * whether step is TakingOut.
 */
#include "dishes/gingerbread/Gingerbread.h"

namespace gingerbread
{
namespace
{
constexpr Hint atFirstCookie{{452, 296}, {392, 296}, 0.6s};
constexpr Hint atSecondCookie{{550, 333}, {490, 333}, 0.6s};

// A row holds the step that has just played, the step it gives way to, and the hand's path. Where
// the two steps are equal, as for AwaitSoda, the tap has already set the awaiting step.
constexpr batter::Prompt prompts[] = {
    {Opening, AwaitFlour, batter::pointLeft},
    {AwaitSoda, AwaitSoda, batter::pointRight},
    {AwaitSalt, AwaitSalt, batter::pointRight},
    {ShakingSalt, AwaitFirstEgg, batter::pointRight},
    {CrackingFirstEgg, AwaitSecondEgg, batter::pointRight},
    {CrackingSecondEgg, AwaitButter, batter::pointRight},
    {AwaitCloves, AwaitCloves, batter::pointRight},
    {AwaitCinnamon, AwaitCinnamon, batter::pointRight},
    {AwaitNutmeg, AwaitNutmeg, batter::pointRight},
    {ShakingNutmeg, AwaitSyrup, {{75, 264}, {15, 264}, 0.6s}},
    {PouringSyrup, AwaitWhisk, batter::pointRight},
    {Mixing, AwaitDough, {{165, 280}, {568, 280}, 0.9s}},
    {DoughPutDown, AwaitPin, {{325, 390}, {265, 390}, 0.6s}},
    {Rolling, AwaitFirstCut, {{70, 280}, {10, 280}, 0.6s}},
    {CuttingFirst, AwaitSecondCut, atFirstCookie},
    {CuttingSecond, AwaitThirdCut, atSecondCookie},
    {CuttingThird, AwaitClearing, atSecondCookie},
    {ClearingCutter, AwaitFirstCookie, atFirstCookie},
    {LiftingFirst, AwaitSecondCookie, atSecondCookie},
    {LiftingSecond, AwaitThirdCookie, {{650, 333}, {590, 333}, 0.6s}},
};
} // namespace

Gingerbread::Gingerbread() :
    DishScreen({.menuZ = 2000, .handZ = 10000, .canvasZ = 55, .popupZ = 55, .startsPraiseAtRandom = true})
{
}

void Gingerbread::begin()
{
    step = Opening;
    station.bringInBowl();
}

void Gingerbread::TouchOnSprite()
{
    // The first handler that takes the tap ends the chain; eating gets what is left.
    if (menu.tap() || tapIngredient() || tapDough() || tapPin() || tapCutter() || tapRawCookie() || tapOven() ||
        tapDecoration())
        return;
    eating.tap();
}

void Gingerbread::onTouchesMoved(Vec2 finger)
{
    if (step == CarryingDough)
        carryDough(finger);
}

void Gingerbread::CompleteedTask()
{
    TouchEnable(true);
    switch (step)
    {
    case AwaitSoda: return station.bringIn(sodaBox, batter::right);
    case AwaitSalt: return station.bringIn(saltShaker, batter::right);
    case ShakingSalt: return station.bringIn(station.eggBowl, batter::right);
    case CrackingSecondEgg: return station.replaceEggsWith(butterBowl);
    case AwaitCloves: return station.bringIn(clovesBowl.bowl, batter::right);
    case AwaitCinnamon: return station.bringIn(cinnamonBowl.bowl, batter::right);
    case AwaitNutmeg: return station.bringIn(nutmegBowl.bowl, batter::right);
    case ShakingNutmeg: return station.bringIn(syrupBottle.body, batter::left);
    case PouringSyrup: return station.bringIn(station.whisk, batter::right);
    case Mixing: return callPin();
    case Rolling: cutter.animate().moveTo(place(145, 280), 0.45s).then(hint()); return;
    case ClearingCutter: tray.animate().moveTo(place(927, 275), 0.45s).then(hint()); return;
    case Baking: step = AwaitTakeOut; return;
    // Sending back the first or second cookie leaves step at IcingPicked, so this returns to
    // Decorating and points at the next one.
    case IcingPicked: step = Decorating; return HandMoveCall();
    case FinishingLastCookie: return finishDecorating();
    default: return;
    }
}

void Gingerbread::HandMoveCall()
{
    if (step == Decorating || step == IcingPicked)
        pointAtCookie();
    else
        station.prompt(prompts);
}

void Gingerbread::InstructionCall()
{
    if (step == TakingOut)
    {
        step = Decorating;
        HandMoveCall();
        TouchEnable(true);
        return;
    }
    step = Eating;
    popup.show({.text = "Tap to eat...."}, eating.serving());
}

void Gingerbread::Ads_LoadingCall()
{
    cover.show(instruct());
    // Step is read here but not changed, because InstructionCall still has to find TakingOut when
    // it opens the decorating.
    if (step == TakingOut)
        setOutForDecorating();
    else
        setOutForEating();
}
} // namespace gingerbread

/*
 * Directs the crepes from step to step. A tap goes through TouchOnSprite to the stage that waits
 * for it, CompleteedTask brings in what the finished step calls for, and HandMoveCall consults the
 * prompts for where the hand should point.
 */
#include "dishes/crepes/Crepes_Screen.h"

namespace crepes
{
namespace
{
constexpr Hint pointAtFilling{{70, 195}, {10, 195}, 0.6s};

// Each row names the step in which the hint is due, the step to wait in from then on, and the
// hand's movement. Sugar and the first fold name the same step twice, because the tap before has
// already moved there.
constexpr batter::Prompt prompts[] = {
    {Opening, AwaitFlour, batter::pointLeft},
    {PouringFlour, AwaitMilk, batter::pointLeft},
    {PouringMilk, AwaitFirstEgg, batter::pointRight},
    {CrackingFirstEgg, AwaitSecondEgg, batter::pointRight},
    {CrackingSecondEgg, AwaitButter, batter::pointRight},
    {AwaitSugar, AwaitSugar, batter::pointRight},
    {ShakingSugar, AwaitWhisk, batter::pointRight},
    {Whisking, AwaitKnob, {{565, 225}, {505, 225}, 0.6s}},
    {Lighting, AwaitOil, {{130, 205}, {70, 205}, 0.6s}},
    {PouringOil, AwaitSpoon, {{1015, 185}, {955, 185}, 0.6s}},
    {Cooking, AwaitChocolate, pointAtFilling},
    {AddingChocolate, AwaitStrawberries, pointAtFilling},
    {AwaitFirstFold, AwaitFirstFold, {{405, 295}, {345, 295}, 0.6s}},
};
} // namespace

Crepes_Screen::Crepes_Screen() : DishScreen({.handZ = 9, .popupZ = 21, .startsPraiseAtRandom = true}) {}

void Crepes_Screen::begin()
{
    step = Opening;
    station.bringInBowl();
}

void Crepes_Screen::TouchOnSprite()
{
    // The first handler to take the tap ends the search, so the tap that makes the second fold and
    // sets Eating does not also take a bite.
    if (menu.tap() || tapIngredient() || tapHob() || tapFilling() || tapCrepe())
        return;
    eating.tap();
}

void Crepes_Screen::CompleteedTask()
{
    TouchEnable(true);
    // The step is the one just finished. The first egg has no case, as the same bowl stays for the
    // second.
    switch (step)
    {
    case PouringFlour: return station.bringIn(milkJug.body, batter::left);
    case PouringMilk: return station.bringIn(station.eggBowl, batter::right);
    case CrackingSecondEgg: return station.replaceEggsWith(butterBowl);
    case AwaitSugar: return station.bringIn(sugarBowl, batter::right);
    case ShakingSugar: return station.bringIn(station.whisk, batter::right);
    case Whisking: return callStove();
    case Lighting: return callPan();
    case PouringOil: return spoon.bringIn({1015, 185});
    case Spooning: return cookCrepe();
    case Cooking: return clearHob();
    case AddingChocolate: return callFilling("Bowl1_Stobe.png");
    default: return;
    }
}

void Crepes_Screen::HandMoveCall()
{
    station.prompt(prompts);
}

void Crepes_Screen::InstructionCall()
{
    popup.show({.text = "Tap to eat...."}, eating.serving());
}

void Crepes_Screen::Ads_LoadingCall()
{
    cover.show([this] { plateCrepe(); });
}
} // namespace crepes

/*
 * Runs the waffle dish from step to step. TouchOnSprite() offers a tap to the ingredients, the
 * iron and the topping, which start a move and set its step; when the move ends, CompleteedTask()
 * picks by that step what comes in or happens next. HandMoveCall() then looks the step up in the
 * prompt table, which gives the awaited step and the hand's path. A new step therefore needs its
 * place in the tap functions, in the switch and, if it ends in a hint, in the table.
 */
#include "dishes/waffles/Waffles_Screen.h"

namespace waffles
{
namespace
{
// A row holds the step just played, the step to wait for and the hint. After PouringMilk, for
// example, the screen waits at AwaitFirstEgg. Rows with the same step twice belong to steps that
// already name what is awaited.
constexpr batter::Prompt prompts[] = {
    {Opening, AwaitFlour, batter::pointLeft},
    {AwaitSugar, AwaitSugar, batter::pointRight},
    {ShakingSalt, AwaitDryWhisk, batter::pointRight},
    {BowlReturning, AwaitMilk, batter::pointLeft},
    {PouringMilk, AwaitFirstEgg, batter::pointRight},
    {CrackingFirstEgg, AwaitSecondEgg, batter::pointRight},
    {CrackingSecondEgg, AwaitSyrup, batter::pointRight},
    {PouringSyrup, AwaitVanilla, batter::pointRight},
    {PouringVanilla, AwaitWetWhisk, batter::pointRight},
    {MixingWet, AwaitIron, {{495, 275}, {435, 275}, 0.6s}},
    {IronOpened, AwaitBrush, {{865, 155}, {805, 155}, 0.6s}},
    {Oiling, AwaitSpoon, {{400, 230}, {340, 230}, 0.6s}},
    {SecondSpoonful, AwaitShutting, {{545, 375}, {485, 375}, 0.6s}},
    {Baked, AwaitOpening, {{545, 275}, {485, 275}, 0.6s}},
    {AwaitTopping, AwaitTopping, {{865, 270}, {805, 270}, 0.6s}},
};
}

Waffles_Screen::Waffles_Screen() :
    DishScreen({.menuZ = 2000, .handZ = 51, .canvasZ = 55, .popupZ = 55, .startsPraiseAtRandom = true})
{
}

void Waffles_Screen::begin()
{
    step = Opening;
    station.bringInBowl();
}

void Waffles_Screen::TouchOnSprite()
{
    // The menu comes first, and the first part to use the tap ends the search. Eating is offered
    // what nobody else took.
    if (menu.tap() || tapDryIngredient() || tapWetIngredient() || tapIron() || tapTopping())
        return;
    eating.tap();
}

void Waffles_Screen::CompleteedTask()
{
    // Touch is opened before the switch, so that a case which starts another move, such as
    // ToppingFirst, can still close it.
    TouchEnable(true);
    switch (step)
    {
    case AwaitSugar: return station.bringIn(sugarBowl, batter::right);
    case AwaitSalt: return station.bringIn(saltShaker, batter::right);
    case ShakingSalt:
    // One whisk serves both mixings: it comes in after the salt and again after the vanilla.
    case PouringVanilla: return station.bringIn(station.whisk, batter::right);
    case MixingDry: return takeBowlAway();
    case BowlReturning: return station.bringIn(milkJug.body, batter::left);
    case PouringMilk: return station.bringIn(station.eggBowl, batter::right);
    case CrackingSecondEgg: return station.replaceEggsWith(syrupBottle.body);
    case PouringSyrup: return station.bringIn(vanillaBottle.body, batter::right);
    case MixingWet: return callIron();
    case Oiling: return spoon.bringIn({400, 230});
    case FirstSpoonful: return spoonSecondWaffle();
    case SecondSpoonful: return clearBowls();
    case ToppingFirst: return topSecondWaffle();
    case ToppingSecond: return InstructionCall();
    default: return;
    }
}

void Waffles_Screen::HandMoveCall()
{
    station.prompt(prompts);
}

void Waffles_Screen::InstructionCall()
{
    step = Eating;
    popup.show({.text = "Tap to eat...."}, eating.serving());
}

void Waffles_Screen::Ads_LoadingCall()
{
    // The cover comes twice. At MixingDry the bowl returns through the callback; the other time
    // the iron has been opened, the step is AwaitTopping, and the waffles are plated right after
    // the cover is shown.
    if (step == MixingDry)
        return cover.show([this] { bringBowlBack(); });
    cover.show(unlock());
    plateWaffles();
}
} // namespace waffles

/*
 * Steers the dish by its step variable. A tap is offered to the handlers in turn, and the one that
 * claims it starts an animation. When that animation reports its end, the switch on step brings in
 * the next thing to tap or moves on to the next station.
 */
#include "dishes/cupcake/Cup_cake.h"

namespace cupcake
{
Cup_cake::Cup_cake() :
    DishScreen({.menuForm = verticalMenu,
                .menuZ = 200,
                .handZ = 10011,
                .burstZ = 500,
                .startsPraiseAtRandom = true,
                .backKeyClicks = false})
{
}

void Cup_cake::TouchOnSprite()
{
    // The order counts: || stops at the first handler that claims the tap, so the menu comes
    // before the dish. Only a tap that nothing claims drops the chosen topping.
    if (menu.tap() || tapIngredient() || tapMixer() || tapSpoon() || tapDecorations() || tapOven())
        return;
    panels.dropTopping();
}

void Cup_cake::CompleteedTask()
{
    returnControl();
    switch (step)
    {
    case PouringFlour: return offer(ingredients.eggBowl, AwaitFirstEgg, 0s, 1s);
    case CrackingLastEgg: return callButter();
    case DroppingButter: return callVanilla();
    case PouringVanilla: return offer(ingredients.waterCup, AwaitWater, 0s, 0.6s);
    case PouringWater: return callMixer();
    case Mixing: return carryBowlAway();
    case FillingCup: return clearTable();
    case CupFilled: return callOven();
    case AtOven: step = AwaitTakeOut; return;
    default: return;
    }
}

void Cup_cake::HandMoveCall()
{
    constexpr Hint atWaitingPoint{{850, 300}, {910, 300}, 0.6s};
    constexpr Hint atSpoon{{885, 190}, {825, 190}, 0.6s};
    hand.show(step == AwaitSpoon ? atSpoon : atWaitingPoint, worktop);
    TouchEnable(true);
}

void Cup_cake::InstructionCall()
{
    step == Mixed ? setOutCup() : setOutDecorations();
}
} // namespace cupcake

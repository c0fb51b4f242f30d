/*
 * Directs the burger's first screen by a single step that says what is awaited. Taps and drags are
 * offered to the stations, and when one has played its part, CompleteedTask() reads the step to
 * choose what follows. Where the child may rest, offerNext() brings up the right arrow, and goOn()
 * turns a tap on it into the next stage. The path divides at the choice of patty, into frying and
 * grilling, and joins again at the toppings.
 */
#include "dishes/burger/BurgerScreen.h"

#include "services/SceneManager.h"

namespace burger
{
BurgerScreen::BurgerScreen() : DishScreen({.handZ = 9})
{
    fillCarousels();
}

void BurgerScreen::Ads_LoadingCall()
{
    cover.show([this] {
        bunCards.rollIn();
        CallSound("ChooseFavouriteBurgerZelmir.mp3");
    });
}

void BurgerScreen::TouchOnSprite()
{
    // The first to take the tap ends the chain, so one tap never does two things.
    if (menu.tap() || tapArrows() || tapCards() || tapKnife() || ingredients.tap() || tapMixture() || tapMeat() ||
        tapPatty() || frying.tap())
        return;
    barbecue.tap();
}

void BurgerScreen::onTouchesMoved(Vec2 finger)
{
    switch (step)
    {
    case SpoonToJar:
    case SpoonToPan: return ingredients.carrySpoon(finger);
    case Stirring: return stir(finger);
    case MeatToBoard: return carryMeat(finger);
    case PattyToDish: return carryPatty(finger);
    case Frying:
    case OutOfPan: return frying.carryTongs(finger);
    default: return barbecue.carryTongs(finger);
    }
}

void BurgerScreen::CompleteedTask()
{
    switch (step)
    {
    case BunChosen: return bringInBun();
    // From here on the arrows turn the patty cards, not the buns.
    case CuttingBun: pattyStage = true; return offerNext(BunOpen);
    case ShelfArriving: return offerNext(AwaitIngredient);
    case AddingIngredient: return ingredients.bringInNextJar();
    case PouringMilk: return inviteToStir();
    case Stirred: return offerNext(AwaitBoard);
    case BoardArriving: step = AwaitMeat; return hand.showAfterLeg({{180, 280}, {570, 240}, 1.2s}, centred);
    case Shaped: return offerNext(AwaitStove);
    case StoveArriving: return frying.pointAtKnob();
    case Fried: return offerToppings(Fried);
    case Grilled: return offerToppings(Grilled);
    default: return;
    }
}

/// The toppings open under a cover of their own, which takes what this one decoded while the child was to tap.
void BurgerScreen::offerToppings(Step awaited)
{
    cover.prepare();
    offerNext(awaited);
}

void BurgerScreen::HandMoveCall()
{
    ingredients.pointAtWhatIsDue();
}

bool BurgerScreen::tapArrows()
{
    // Opacity is also the arrow's switch: at any value but ItemCarousel::live it ignores taps.
    const auto answers = [this](const Sprite& arrow) { return tapped(arrow) && arrow.opacity() == ItemCarousel::live; };
    if (!answers(prevArrow) && !answers(nextButton.sprite))
        return false;

    CallSound("next.mp3");
    ItemCarousel& carousel = pattyStage ? pattyCards : bunCards;
    if (answers(prevArrow))
        carousel.showPrevious();
    else if (prevArrow.isVisible())
        carousel.showNext();
    else
        goOn();
    return true;
}

/// With no carousel up, the right arrow ends a stage.
void BurgerScreen::goOn()
{
    switch (step)
    {
    // The arrow is not withdrawn here as it is below, because the patty carousel needs it next.
    case BunOpen: return callPatties();
    case AwaitIngredient: nextButton.withdraw(); return ingredients.bringInPan();
    case AwaitBoard: nextButton.withdraw(); return bringInBoard();
    case AwaitStove: nextButton.withdraw(); return bringInStove();
    case Fried:
    case Grilled: return SceneManager::OnVeg_CuttingBurger();
    default: return;
    }
}

void BurgerScreen::offerNext(Step awaited)
{
    step = awaited;
    returnControl();
    // A carousel may have left the arrow dimmed, and tapArrows() would then ignore it.
    nextButton.sprite.setOpacity(ItemCarousel::live);
    nextButton.pulse(0.85, 0.3s);
}
} // namespace burger

#pragma once

#include "dishes/burger/Barbecue.h"
#include "dishes/burger/FryingPan.h"
#include "dishes/burger/Ingredients.h"
#include "dishes/burger/ItemCarousel.h"
#include "dishes/burger/Step.h"
#include "kit/NextButton.h"

namespace burger
{
/// The burger's first screen: a bun is chosen and cut, and a patty is either made and fried or taken ready and grilled.
class BurgerScreen final : public DishScreen
{
public:
    BurgerScreen();

private:
    struct BunAndKnife
    {
        Sprite& bunBase;
        Sprite& bunWhole;
        Sprite& knife;
        Sprite& bunLid;
        Group all{bunBase, bunWhole, knife, bunLid};
    };

    struct Worktop
    {
        Sprite& shapingBoard;
        Sprite& servingDish;
        Sprite& patty;
        DragAndDrop pattyOverBoard;
    };

    void Ads_LoadingCall() override;
    void TouchOnSprite() override;
    void onTouchesMoved(Vec2 finger) override;
    void CompleteedTask() override;
    void HandMoveCall() override;

    bool tapArrows();
    void goOn();
    void offerNext(Step awaited);
    void offerToppings(Step awaited);

    // Choices.cpp
    BunAndKnife makeBun();
    void fillCarousels();
    bool tapCards();
    void bringInBun();
    bool tapKnife();
    void callPatties();
    void MeatCall(int pattyIndex);

    // Stirring.cpp
    DragAndDrop makeStirring();
    void inviteToStir();
    bool tapMixture();
    void stir(Vec2 finger);
    void finishStirring();

    // Shaping.cpp
    Worktop makeWorktop();
    void bringInBoard();
    bool tapMeat();
    void carryMeat(Vec2 finger);
    bool tapPatty();
    void carryPatty(Vec2 finger);
    void bringInStove();

    Sprite& prevArrow = add({.picture = "BT_Next_Screen.png",
                             .at = at(80, 275),
                             .z = 1,
                             .opacity = ItemCarousel::dimmed,
                             .flipped = true,
                             .hidden = true});
    NextButton nextButton{*this, at(1067, 275), 2000};
    ItemCarousel bunCards{*this, prevArrow, nextButton.sprite};
    ItemCarousel pattyCards{*this, prevArrow, nextButton.sprite};
    bool pattyStage = false; ///< the bun is cut, and the arrows belong to the patties
    BunAndKnife bun = makeBun();

    Ingredients ingredients{*this};
    Sprite& mixture = ingredients.firstInPan();
    Sprite& stirSpoon = add({.picture = "burger_screen3_stir.png", .at = centred(800, 240), .hidden = true});
    const DragAndDrop stirring = makeStirring();
    int strokeCount = 0; ///< of the spoon, and later of the finger that pats the meat
    Worktop worktop = makeWorktop();
    FryingPan frying{*this, worktop.patty};

    Barbecue barbecue{*this};
};
} // namespace burger

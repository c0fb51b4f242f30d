#pragma once

#include "dishes/burger/Buns.h"
#include "dishes/burger/CuttingPad.h"
#include "dishes/burger/Step.h"
#include "dishes/burger/ToppingPanel.h"
#include "kit/DragAndDrop.h"
#include "kit/EatingStage.h"
#include "kit/Spreader.h"
#include "services/GameGlobals.h"

namespace burger
{
/// The burger's second screen: six toppings go on the bun, one after the other, and then it is eaten.
class Veg_CuttingBurger final : public DishScreen
{
public:
    Veg_CuttingBurger();

private:
    struct Mayonnaise
    {
        enum Spoon
        {
            Away,
            Waiting,
            Empty,
            Full
        };

        Sprite& mayonnaiseReveal; ///< lies under the photograph of the bare bun
        Sprite& mayonnaiseLayer;  ///< takes its place on the bun itself
        Group bowl;
        Sprite& spoon;
        DragAndDrop spoonToBowl;
        Spreader spreader;
        Spoon spoonState = Away;
    };

    void TouchOnSprite() override;
    void onTouchesMoved(Vec2 finger) override;
    void CompleteedTask() override { TaskCompete(); }

    // Mayonnaise.cpp
    Mayonnaise makeMayonnaise();
    void callMayonnaise();
    bool tapSpoon();
    void fillSpoon(Vec2 finger);
    void CaptureStateMayonise();
    void spreadMayonnaise(Vec2 finger);
    void finishMayonnaise();

    // Toppings.cpp
    bool tapPanel();
    void callBun();
    void TaskCompete();
    void dropTopping();
    void swapBunForPad();

    // Eating.cpp
    Meal describeMeal();
    void closeBurger();
    void InstructionCall_Last();

    /// The bun, its lid, its dish and all their markers share it, and so hold together on any window.
    const Mapping onBun = about({568, 370});
    const Bun bun = bunNumber(IsBurger_Index);

    ToppingPanel panel{*this};
    Topping topping = Topping::Mayonnaise;
    bool cutInProgress = false; ///< the panel waits until the pad is back
    CuttingPad pad{*this};
    Sprite& dish = add({.picture = "burger_screen5_dish.png", .at = at(-300, 290), .hidden = true});
    Sprite& bunBase = add({.picture = bun.base, .at = at(-320, 370), .hidden = true});
    Mayonnaise mayonnaise = makeMayonnaise();
    Sprite& bunLid = add({.picture = bun.lid, .at = at(-320, 370), .scale = 0.95, .hidden = true});
    EatingStage eating{*this, describeMeal()};
};
} // namespace burger

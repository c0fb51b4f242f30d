/*
 * Plays the cupcake from the chooser to a decorated cake, in stages that tests can run singly or
 * through bakeCupcake and makeCupcake. A stage waits for the hand or a step, taps what is hinted,
 * and takes looks at moments set by fixed pauses. The stages share no state but the Cook, so they
 * must run in the order bakeCupcake uses.
 */
#pragma once

// How a child makes the cupcake, a stage at a time.

#include "dishes/cupcake/Step.h"
#include "dishes/stations/StationPlay.h"

namespace support
{
// Pairs an ingredient with the pause that brings its look into the middle of the action. It
// returns while the water may still be running, so the next stage has to wait for the hand.
inline void addCupcakeIngredients(Cook& cook)
{
    for (const auto& [item, midway] : {std::pair{"Cup_Cape_FLOUR.png", 2.6s},
                                       {"Egge_2.png", 2.2s},
                                       {"Egge_1.png", 2.7s},
                                       {"CheeseBowl_2.png", 1.8s},
                                       {"Vanilla.png", 2.4s},
                                       {"cup2_0.png", 2.8s}})
    {
        cook.waitFor("Hand.png");
        cook.look("offered");
        cook.tapHinted(item);
        cook.wait(midway);
        cook.look("adding");
    }
}

inline void mixCupcakeBatter(Cook& cook)
{
    cook.waitFor("Hand.png");
    cook.look("mixer");
    cook.tapHinted("Tool_Mix1.png");
    cook.wait(1.6s);
    cook.look("mixing");
    cook.waitFor("Bowl_Mix12.png");
    cook.look("mixed");
}

// Waits for the step before the hand, so that a hand left from the mixing cannot be mistaken for
// the one at the spoon.
inline void fillCupcakeCup(Cook& cook)
{
    cook.waitForStep(cupcake::AwaitSpoon);
    cook.waitFor("Hand.png");
    cook.look("cup");
    cook.tapHinted("Cup_Spoon1.png");
    cook.wait(0.9s);
    cook.look("scooping");
    cook.wait(1.4s);
    cook.look("filling");
    cook.waitForStep(cupcake::CupFilled);
}

inline void putCupcakeInOven(Cook& cook)
{
    cook.waitFor("Hand.png");
    cook.look("oven");
    cook.tapHinted("Oven2.png");
    cook.waitFor("Hand.png");
    cook.look("oven-open");
    startOven(cook);
}

inline void takeCupcakeOut(Cook& cook)
{
    cook.tapHinted("Oven2.png");
    cook.wait(1s);
    cook.look("baked");
    cook.waitForStep(cupcake::Decorating);
    cook.wait(0.7s);
}

// Stops with a plain cupcake at the Decorating step, where tests about toppings begin.
inline void bakeCupcake(Cook& cook)
{
    cook.choose(dishes::cupcake);
    addCupcakeIngredients(cook);
    mixCupcakeBatter(cook);
    fillCupcakeCup(cook);
    putCupcakeInOven(cook);
    takeCupcakeOut(cook);
}

/// Taps a main icon or an arrow, and lets the icons grow.
inline void showChoices(Cook& cook, std::string_view button)
{
    cook.tap(button);
    cook.wait(0.35s);
}

/// Taps a cream seven times, all over, which is enough to be asked whether the cupcake is done.
inline void scatterToppings(Cook& cook, std::string_view cream)
{
    // The shares follow a swirl that narrows upwards: four taps near the bottom, two at 0.6 of the
    // height and one at 0.9.
    const Rect box = cook.boxOf(cream);
    for (const Vec2 share :
         {Vec2{0.5, 0.9}, {0.33, 0.6}, {0.67, 0.6}, {0.15, 0.3}, {0.38, 0.27}, {0.62, 0.27}, {0.85, 0.3}})
        cook.tapAt(box.min + box.size() * share);
}

// The cream is chosen before the jelly, because no topping is offered without one.
inline void makeCupcake(Cook& cook)
{
    bakeCupcake(cook);
    showChoices(cook, "Main_icon_Cream.png");
    cook.tap("Icon_Cream11.png");
    showChoices(cook, "Main_icon_Jelly.png");
    cook.tap("candy_1.png");
    scatterToppings(cook, "Deco_Cream11.png");
    cook.waitFor("Reset.png");
}
} // namespace support

/*
 * Takes a Cook through the pizza, with the dough and the oven's controls left to helpers shared
 * with other dishes. The reach functions run the stages from the start to a given point, and the
 * stages follow one another in a fixed order because each waits for the step or the hand that the
 * last one brings.
 */
#pragma once

#include "dishes/pizza/Step.h"
#include "dishes/stations/StationPlay.h"

namespace pizza
{
using namespace support;

inline void makeBase(Cook& cook)
{
    cook.choose(dishes::pizza);
    pourDoughIngredients(cook);
    mixDough(cook);
    rollDough(cook, "Pan_Mix_7.png");
}

inline void layBaseInPan(Cook& cook)
{
    cook.waitFor("Hand.png");
    cook.look("base");
    cook.tapHinted("Flour_mix_3.png");
    cook.drag(cook.boxOf("Pizza_Pan3.png").centre(), cook.boxOf("Pizza_Pan1.png").centre());
    cook.waitForStep(AwaitSpoon);
}

inline void addSauceAndCheese(Cook& cook)
{
    // Rubs until the step is no longer SpreadingSauce, so the spoon must have been tapped first;
    // at any other step the rub has nothing to wait for.
    cook.rub(cook.boxOf("Pizza_Pan1.png"), [&] { return cook.step() != SpreadingSauce; });
    cook.tapHinted("bowl11.png");
    cook.wait(5s);
    cook.look("cheese");
    cook.waitForStep(Topping);
}

inline void reachToppings(Cook& cook)
{
    makeBase(cook);
    layBaseInPan(cook);
    cook.tap("Sauce_Spoon1.png");
    addSauceAndCheese(cook);
}

inline void putInOven(Cook& cook)
{
    cook.tap("BT_Next_Screen.png");
    cook.tapHinted("Oven2.png");
    cook.waitFor("Hand.png");
    cook.look("oven-open");
    cook.tapHinted("Pizza_Pan2.png");
    startOven(cook);
}

inline void reachPrompt(Cook& cook)
{
    reachToppings(cook);
    putInOven(cook);
    cook.tapHinted("Oven2.png");
    cook.waitFor("Alert_Task.png");
}

inline void makePizza(Cook& cook)
{
    reachToppings(cook);
    // No topping is picked beforehand, so the four taps lay the one that the picker starts with.
    for (const Vec2 spot : {Vec2(480, 330), Vec2(640, 260), Vec2(600, 370), Vec2(470, 260)})
        cook.tapAt(cook.at(spot.x, spot.y));
    putInOven(cook);
    cook.tapHinted("Oven2.png");
    cook.eatWhatShows();
    cook.waitFor(dishes::pizza.ending);
}
} // namespace pizza

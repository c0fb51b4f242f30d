/*
 * Takes a Cook through the hot dog so that a test can stop at the stage it needs. Each stage waits
 * for the hand, the touch or the step it depends on, then taps, drags or rubs, and calls look at
 * moments worth seeing. The reach functions chain the stages, whose order cannot change: the same
 * spoon, bowl and spatula pictures serve several stages, and the current step decides what a tap
 * on them means.
 */
#pragma once

// How a child makes the hot dog, stage by stage.

#include "dishes/hotdog/Step.h"
#include "support/Cook.h"

namespace hotdog
{
using support::Cook;
using namespace std::chrono_literals;

constexpr const char* spoon = "HotDog_Oil_spoon1.png";
constexpr const char* spatula = "Use_tool1.png";
constexpr const char* bowl = "Hotdog_Bowl2.png";
constexpr const char* plate = "New_hotdog_Dish.png";

/// Before the first spoonful of each kind there is no hand to follow, so the child puts a finger on the bowl.
inline void dipSpoon(Cook& cook)
{
    cook.tapHinted(spoon);
    cook.wait(1s);
    // Adding 1.0f to a vector adds one to both coordinates, so a drag from (637, 505) would end at
    // (638, 506): the finger goes down on the bowl and hardly moves.
    const engine::Vec2 middle = cook.boxOf(bowl).centre();
    cook.drag(middle, middle + 1.0f);
}

inline void carrySpoon(Cook& cook)
{
    cook.waitForTouch();
    // The end is told by the game and not by a clock: the hand is followed until the step is
    // another one.
    cook.followHand(cook.stepChanges());
}

inline void pourSpoonful(Cook& cook, std::string_view moment)
{
    carrySpoon(cook);
    cook.wait(0.9s);
    cook.look(moment);
}

inline void oilPan(Cook& cook)
{
    cook.choose(support::dishes::hotDog);
    dipSpoon(cook);
    cook.wait(0.4s);
    cook.look("spoonful");
    // Two spoonfuls take three carries: out to the pan, back to the bowl, and out again. The first
    // dip has no carry, as dipSpoon does it.
    pourSpoonful(cook, "oil");
    carrySpoon(cook);
    pourSpoonful(cook, "more-oil");
    cook.waitForStep(AwaitOnion);
}

inline void addOnion(Cook& cook)
{
    cook.look("onion-bowl");
    cook.tapHinted(bowl);
    cook.wait(0.6s);
    cook.look("onion");
}

inline void stirFor(Cook& cook, engine::Seconds time)
{
    // The end is worked out once, when the lambda is made, and by the cook's own clock: called at
    // 12 s with a time of 2 s, the rub stops once the clock reads 14 s.
    cook.rub({cook.at(380, 220), cook.at(620, 400)}, [&, end = cook.time() + time] { return cook.time() >= end; });
}

inline void fryOnion(Cook& cook)
{
    cook.tapHinted(spatula);
    cook.look("raw");
    stirFor(cook, 2s);
    cook.look("frying");
    // The onion may need longer than the stirring lasts, so the rest is left to the step.
    cook.waitForStep(AwaitGarlic);
}

inline void addSpices(Cook& cook)
{
    cook.waitFor("Hand.png");
    cook.look("garlic-bowl");
    cook.tapHinted(bowl);
    cook.wait(0.5s);
    cook.look("garlic");
    dipSpoon(cook);
    pourSpoonful(cook, "salt");
    carrySpoon(cook);
    pourSpoonful(cook, "paprika");
    cook.tapHinted(spatula);
    stirFor(cook, 2s);
    cook.look("spiced");
    cook.waitForStep(AwaitServingSpatula);
}

inline void serveOnion(Cook& cook)
{
    cook.look("clumps");
    cook.tapHinted(spatula);
    for (int clump = 0; clump < 3; ++clump)
    {
        // The blade sweeps the pan until a clump is taken, which changes the step. The two drags
        // then carry it out of the pan and on to the plate, the second starting where the first
        // ended.
        cook.rub({cook.at(400, 250), cook.at(560, 400)}, cook.stepChanges());
        cook.drag(cook.at(520, 330), cook.at(760, 300));
        if (clump == 2)
            cook.look("serving");
        cook.drag(cook.at(760, 300), cook.boxOf(plate).centre());
    }
    cook.look("served");
}

inline void cutBun(Cook& cook)
{
    cook.waitForStep(AwaitKnife);
    cook.look("bun");
    cook.tap("New_Knif.png");
    cook.wait(1.1s);
    cook.look("cutting");
    cook.waitForStep(Toasting);
    cook.look("cut");
}

inline void toastBun(Cook& cook)
{
    for (const char* side :
         {"New_Hot_Dog_Fry1.png", "New_Hot_Dog_Fry2.png", "New_Hot_Dog_Fry3.png", "New_Hot_Dog_Fry4.png"})
    {
        cook.waitFor("Hand.png");
        cook.look("toasting");
        cook.tapHinted(side);
    }
}

inline void decorate(Cook& cook)
{
    for (const char* topping :
         {"New_Hot_Dog_Item_0.png", "New_Hot_Dog_Item_4.png", "New_Hot_Dog_Item_2.png", "New_Hot_Dog_Item_3.png",
          "New_Hot_Dog_Item_1.png", "New_ketchup2.png", "New_ketchup1.png"})
    {
        // A topping can show before touch is free, and a tap made then would be lost, so both must
        // hold.
        cook.waitUntil([&] { return cook.sees(topping) && cook.canTouch(); }, topping);
        cook.look("topping");
        cook.tap(topping);
    }
    cook.waitForStep(Decorated);
    cook.look("decorated");
}

inline void reachKnife(Cook& cook)
{
    oilPan(cook);
    addOnion(cook);
    fryOnion(cook);
    addSpices(cook);
    serveOnion(cook);
}

// Returns as soon as the button is tapped, which may be before the meal is served. A test that
// needs the Eating step has to wait for it.
inline void reachMeal(Cook& cook)
{
    reachKnife(cook);
    cutBun(cook);
    toastBun(cook);
    decorate(cook);
    cook.tap("BT_Next_Screen.png");
}

inline void makeHotDog(Cook& cook)
{
    reachMeal(cook);
    cook.eatWhatShows();
    cook.waitFor("BT_Eat Again.png");
}
} // namespace hotdog

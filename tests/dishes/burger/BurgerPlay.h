/*
 * Plays the burger through by touch, in helpers that each take the game from one stage to the
 * next. They build on one another in the order that makeBurger shows, as each expects the screen
 * that the one before it leaves. They wait for the game's own state, such as a step, a picture in
 * view or whether it takes touches, with fixed pauses in places, and followHand goes on until the
 * condition it is given holds.
 */
#pragma once

// How a child gets through the burger.

#include "dishes/burger/Step.h"
#include "support/Cook.h"

#include <algorithm>

namespace support
{
/// The right arrow, which shares its picture with the left one.
inline void tapNext(Cook& cook)
{
    cook.waitForTouch();
    cook.tapAt(cook.at(1067, 275));
}

inline void pickCard(Cook& cook, int number)
{
    // Cards count from 1, and the first needs no tap on the arrow: number 2 takes one.
    for (int card = 1; card < number; ++card)
        tapNext(cook);
    cook.waitForTouch();
    cook.look("carousel");
    cook.tapAt(cook.at(568, 300));
}

/// From the chooser to the moment a patty has been picked.
inline void chooseBunAndPatty(Cook& cook, int bun, int patty)
{
    cook.choose(dishes::burger);
    pickCard(cook, bun);
    cook.waitForStep(burger::AwaitKnife);
    cook.look("knife");
    cook.tap("knife2.png");
    cook.wait(2s);
    cook.look("sawing");
    cook.waitForStep(burger::BunOpen);
    cook.wait(1.5s);
    cook.look("bun-open");
    tapNext(cook);
    pickCard(cook, patty);
}

inline void addSpoonful(Cook& cook)
{
    cook.waitForStep(burger::AwaitIngredient);
    cook.look("jar");
    cook.tapHinted("spoone.png");
    const Rect pan = cook.boxOf("Pan_25.png");
    // Measured from the pan picture's middle in parts of its size: 352 / 480 = 0.73 of its width
    // to the right, which is past the picture's edge at 0.5, and 40 / 400 = 0.1 of its height up.
    const Vec2 jar = pan.centre() + pan.size() * Vec2(352.0 / 480, 40.0 / 400);
    cook.drag(cook.boxOf("spoone.png").centre(), jar);
    cook.followHand(cook.stepChanges());
    cook.wait(0.4s);
    cook.look("spoonful");
}

inline void reachEgg(Cook& cook)
{
    cook.waitForStep(burger::AwaitIngredient);
    cook.look("shelf");
    tapNext(cook);
    // Eight spoonfuls come before the egg, and a ninth, in addIngredients, between the egg and the
    // milk.
    for (int spoonful = 0; spoonful < 8; ++spoonful)
        addSpoonful(cook);
}

inline void addIngredients(Cook& cook)
{
    reachEgg(cook);
    cook.tapHinted("burger_screen1_item6.png");
    cook.wait(1.8s);
    cook.look("egg");
    addSpoonful(cook);
    cook.tapHinted("burger_screen1_item9.png");
    cook.wait(1.4s);
    cook.look("milk");
}

inline void stirMixture(Cook& cook)
{
    cook.tapHinted("Pan_items1.png");
    cook.look("stirrer");
    for (const char* stage : {"burger_screen3_beef1.png", "burger_screen3_beef2.png", "burger_screen3_beef6.png"})
    {
        cook.followHand([&] { return cook.sees(stage); });
        cook.look("stirring");
    }
}

inline void shapePatty(Cook& cook)
{
    tapNext(cook);
    cook.tapHinted("burger_screen3_beef6.png");
    cook.look("board");
    cook.followHand(cook.stepChanges());
    for (int pat = 1; pat <= 30; ++pat)
    {
        cook.tapAt(cook.boxOf("burger_screen4_2.png").centre());
        // True at pats 5, 15 and 25 of the thirty.
        if (pat % 10 == 5)
            cook.look("patting");
    }
    cook.followHand(cook.stepChanges());
}

inline void liftRawPatty(Cook& cook)
{
    tapNext(cook);
    cook.waitFor("Hand.png");
    cook.look("stove");
    cook.tapHinted("Stove_BT_BG_1.png");
    // The hand shows the way from the tongs to the patty: a finger that takes it picks the patty up.
    cook.followHand([&] { return cook.step() == burger::Frying && cook.sees("Hand.png"); });
    cook.look("tongs");
}

inline void layPattyInPan(Cook& cook)
{
    liftRawPatty(cook);
    cook.followHand([&] { return !cook.canTouch(); });
}

inline void takePattyFromPan(Cook& cook)
{
    cook.tapHinted("food-tong0Burger.png");
    // The hand is followed in two parts: until neither bubble picture is in view, and then on
    // until the step changes.
    cook.followHand([&] { return !cook.sees("BurgarBuble_1.png") && !cook.sees("BurgarBuble_2.png"); });
    cook.followHand(cook.stepChanges());
}

/// Up to the moment at which the ready patty may be turned.
inline void layPattyOnGrill(Cook& cook)
{
    cook.tapHinted("food-tong1.png");
    cook.look("barbecue");
    cook.followHand(cook.stepChanges());
    cook.look("tongs");
    cook.followHand([&] { return !cook.canTouch(); });
    cook.waitForStep(burger::AwaitTurn);
}

inline void takePattyOffGrill(Cook& cook)
{
    cook.tapHinted("food-tong1.png");
    cook.look("grilled");
    // Two changes of step lie ahead, so the hand is followed twice, each time with a new
    // condition.
    cook.followHand(cook.stepChanges());
    cook.followHand(cook.stepChanges());
}

inline void fillMayonnaiseSpoon(Cook& cook)
{
    cook.tap("Icon_Mayonnaise.png");
    cook.tapHinted("Sauce_Spoon.png");
    cook.look("spoon");
    cook.followHand([&] { return cook.sees("Spoon_Mayonnaise.png"); });
}

/// Rubs with the spoon's bowl where the mayonnaise goes, and nowhere else.
inline void spreadMayonnaise(Cook& cook)
{
    const Rect face = engine::bounds(engine::onto(cook.boxOf("Mayonnaise.png")), {{0.27, 0.27}, {0.83, 0.54}});
    // The finger holds the spoon away from its bowl, by 0.32 of the picture's width and 0.30 of
    // its height. Adding this to both corners of the face shifts the finger's path so that the
    // bowl, and not the finger, passes over it.
    const Vec2 grip = cook.boxOf("Spoon_Mayonnaise.png").size() * Vec2(80.0 / 250, 80.0 / 264);
    cook.rub({face.min + grip, face.max + grip}, cook.stepChanges());
}

inline void chooseTopping(Cook& cook, std::string_view icon)
{
    // An icon can be in view and still dimmed, so the wait is for full opacity, 255, and not just
    // for the picture.
    const auto isBright = [&](const SpriteView& view) { return view.picture == icon && view.opacity == 255; };
    cook.waitUntil([&] { return std::ranges::any_of(cook.seen(), isBright); }, "waiting for " + std::string(icon));
    cook.tap(icon);
}

inline void cutVegetable(Cook& cook, std::string_view icon)
{
    cook.wait(5.5s); // for the pad to come back
    chooseTopping(cook, icon);
    for (int cut = 0; cut < 6; ++cut)
    {
        cook.tap("Knif1.png");
        if (cut % 4 == 0)
            cook.look("cutting");
    }
    cook.waitForTouch();
}

inline void addBurgerToppings(Cook& cook)
{
    for (const char* icon : {"Icon_Cabbage.png", "Icon_Tikki.png", "Icon_Cheese.png"})
    {
        chooseTopping(cook, icon);
        cook.waitForTouch();
        cook.look("topping");
    }
    // These two are cut up with the knife, while each of the three above takes a single tap on its
    // icon.
    for (const char* icon : {"Icon_veg4.png", "Icon_veg5.png"})
    {
        cutVegetable(cook, icon);
        cook.wait(4s);
        cook.look("topping");
    }
}

inline void makeBurger(Cook& cook)
{
    chooseBunAndPatty(cook, 1, 2);
    addIngredients(cook);
    stirMixture(cook);
    shapePatty(cook);
    layPattyInPan(cook);
    takePattyFromPan(cook);
    // shapePatty and liftRawPatty tap the arrow themselves, but takePattyFromPan does not, so it
    // is tapped here before the mayonnaise.
    tapNext(cook);
    fillMayonnaiseSpoon(cook);
    spreadMayonnaise(cook);
    addBurgerToppings(cook);
    cook.eatWhatShows();
}
} // namespace support

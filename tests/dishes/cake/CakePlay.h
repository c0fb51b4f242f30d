#pragma once

// How a child gets through the cake, stage by stage.

#include "dishes/cake/Step.h"
#include "dishes/stations/StationPlay.h"

namespace support
{
/// From the chooser to the whisk, with the flavour in that bottle poured into the bowl.
inline void flavourCakeBatter(Cook& cook, std::string_view bottle)
{
    cook.choose(dishes::cake);
    for (const char* ingredient : {"Flour1.png", "burger_screen1_item6.png", "Sugar.png", "Cake_Spoon.png",
                                   "Cake_Spoon.png", "Burrito_Water4.png"})
    {
        cook.tapHinted(ingredient);
        cook.wait(1.3s);
        cook.look("adding");
    }
    cook.waitForStep(cake::AwaitFlavour);
    cook.look("flavours");
    cook.tap(bottle);
    cook.wait(1.3s);
    cook.look("flavouring");
}

/// From the chooser to the mixed batter, with the flavour in that bottle.
inline void makeCakeBatter(Cook& cook, std::string_view bottle)
{
    flavourCakeBatter(cook, bottle);
    cook.tap("Mix_Tool.png");
    const Rect overBowl{cook.at(540, 330), cook.at(660, 400)};
    cook.rub(overBowl, [&, start = cook.time()] { return cook.time() - start > 1.5s; });
    cook.look("mixing");
    cook.rub(overBowl, cook.stepChanges());
}

inline void fillCakePan(Cook& cook)
{
    cook.waitForStep(cake::AwaitBowl);
    cook.wait(1s);
    cook.look("pan");
    cook.tapHinted("Big_Bowl1.png");
    cook.wait(1.1s);
    cook.look("pouring");
}

inline void putCakeInOven(Cook& cook)
{
    cook.tapHinted("Oven2.png");
    cook.waitFor("Hand.png");
    cook.look("oven-open");
    cook.tapHinted("Pan_OvenCake1.png");
    startOven(cook);
}

inline void takeCakeOut(Cook& cook)
{
    cook.tapHinted("Oven2.png");
    cook.wait(1.4s);
    cook.look("baked");
    cook.waitForStep(cake::ChoosingCream);
}

inline void reachCakeCreams(Cook& cook)
{
    makeCakeBatter(cook, "Strawberry_1.png");
    fillCakePan(cook);
    putCakeInOven(cook);
    takeCakeOut(cook);
}

/// Rubs the cake itself, with no thought for where the knife's blade is.
inline void coverCake(Cook& cook, std::string_view creamed)
{
    cook.rub(cook.boxOf(creamed), cook.stepChanges());
    cook.waitForStep(cake::Decorating);
}

inline void reachCakeDecorations(Cook& cook)
{
    reachCakeCreams(cook);
    cook.tap("DeskCream_2.png");
    cook.tap("Cream_tool2.png");
    coverCake(cook, "Cream2.png");
}

/// Puts the topping that is chosen at first on the cake, which brings out the arrow.
inline void topCake(Cook& cook)
{
    cook.tap("Deco_Icon3.png");
    cook.waitForTouch();
    cook.tapAt(cook.boxOf("Cake_Cream1_Dummy.png").centre());
}

/// The arrow is tapped by its place, since the panel's arrows have the same picture.
inline void finishDecoratingCake(Cook& cook)
{
    cook.waitForTouch();
    cook.tapAt(cook.at(820, 185));
}

inline void makeCake(Cook& cook)
{
    reachCakeDecorations(cook);
    topCake(cook);
    finishDecoratingCake(cook);
    cook.eatWhatShows();
    cook.waitFor("BT_Eat Again.png");
}
} // namespace support

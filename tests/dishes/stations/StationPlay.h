#pragma once

// How a child gets through the stations that several dishes share.

#include "dishes/stations/DoughStep.h"
#include "support/Cook.h"

namespace support
{
inline void pourDoughIngredients(Cook& cook)
{
    for (const char* container : {"Flour1.png", "Pasta_Bowl_salt.png", "Sugar.png", "Yeast1.png", "Burrito_Water4.png"})
    {
        cook.tapHinted(container);
        cook.wait(1.9s);
        cook.look("pouring");
    }
}

inline void mixDough(Cook& cook)
{
    cook.tapHinted("Mix_Tool.png");
    cook.followHand([&, start = cook.time()] { return cook.sees("Mix_Tool1.png") && cook.time() - start > 5s; });
    cook.look("mixing");
    cook.rub({cook.at(540, 330), cook.at(660, 400)}, [&] { return cook.step() != dough::Mixing; });
}

/// From the mixed dough, which shows that picture, to the last stroke of the pin.
inline void rollDough(Cook& cook, std::string_view mixed)
{
    cook.wait(3.8s);
    cook.look("flouring");
    cook.tapHinted(mixed);
    cook.followHand(cook.stepChanges());
    cook.waitForStep(dough::Rolling);
    cook.look("pin");
    cook.followHand(cook.stepChanges());
}

/// From the open oven with the food inside to the start of baking.
inline void startOven(Cook& cook)
{
    cook.tapHinted("Oven4.png");
    cook.wait(0.3s);
    cook.look("oven-shut");
    cook.tapHinted("Oven_Button1.png");
    cook.wait(0.2s);
    cook.look("oven-dials");
    cook.tapHinted("Oven_Button2.png");
    cook.tapHinted("Oven_Button4.png");
    cook.waitUntil([&] { return cook.music() == "OvenSound.mp3"; }, "the oven's hum");
}
} // namespace support

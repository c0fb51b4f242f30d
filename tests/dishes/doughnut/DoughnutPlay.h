#pragma once

#include "dishes/doughnut/Step.h"
#include "dishes/stations/StationPlay.h"

namespace support
{
/// From the chooser until the egg is in the bowl.
inline void startDoughnutDough(Cook& cook)
{
    cook.choose(dishes::doughnut);
    pourDoughIngredients(cook);
    cook.tapHinted("burger_screen1_item6.png");
    cook.wait(1.8s);
    cook.look("egg");
    cook.waitFor("bowl_egg0.png");
}

/// From the milk to the last stroke of the pin.
inline void finishDoughnutDough(Cook& cook)
{
    cook.tapHinted("MilkBottol_1.png");
    cook.wait(2.5s);
    cook.look("milk");
    cook.waitForStep(dough::AwaitWhisk);
    cook.look("whisk");
    mixDough(cook);
    rollDough(cook, "eggMix7.png");
}

inline void cutRings(Cook& cook)
{
    for (const char* cutter : {"Flour_Cut.png", "Flour_Cut2.png"})
    {
        for (int cut = 1; cut <= 4; ++cut)
        {
            cook.tapHinted(cutter);
            cook.wait(cut == 2 ? 0.5s : 1s);
            if (cut == 2 || cut == 3)
                cook.look("cutting");
        }
    }
}

inline void turnStoveKnob(Cook& cook)
{
    cook.waitFor("Hand.png");
    cook.look("knob");
    cook.tapHinted("Stove1_Bt.png");
}

/// Taps the four doughnuts that show a picture, each once the one before has landed.
inline void tapEachRing(Cook& cook, std::string_view picture, std::string_view moment)
{
    cook.waitForTouch();
    std::vector<SpriteView> rings = cook.seen();
    std::erase_if(rings, [&](const SpriteView& view) { return view.picture != picture; });
    for (std::size_t i = 0; i < rings.size(); ++i)
    {
        cook.waitForTouch();
        cook.tapAt(rings[i].box.centre());
        cook.wait(0.6s);
        if (i == 1)
            cook.look(moment);
    }
}

/// From the cut rings until they are all in the oil.
inline void fryRings(Cook& cook)
{
    cook.waitForStep(doughnut::AwaitStoveOn);
    turnStoveKnob(cook);
    cook.wait(0.5s);
    cook.look("flame");
    cook.tapHinted("Oil1_Bowl_1.png");
    cook.wait(2.5s);
    cook.look("oil");
    tapEachRing(cook, "Flour_Rolling3_2.png", "leap");
}

inline void drainDoughnuts(Cook& cook)
{
    cook.waitForStep(doughnut::AwaitStrainer);
    cook.look("fried");
    cook.tapHinted("New_Tool1.png");
    cook.wait(1.7s);
    cook.look("scooped");
    turnStoveKnob(cook);
}

inline void coatDoughnuts(Cook& cook)
{
    tapEachRing(cook, "Doughnut_Fry4.png", "sugar");
}

inline void makeDoughnuts(Cook& cook)
{
    startDoughnutDough(cook);
    finishDoughnutDough(cook);
    cutRings(cook);
    fryRings(cook);
    drainDoughnuts(cook);
    coatDoughnuts(cook);
    cook.eatWhatShows();
    cook.waitFor(dishes::doughnut.ending);
}
} // namespace support

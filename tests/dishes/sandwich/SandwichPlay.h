/*
 * Takes a Cook through the sandwich: two slices buttered, vegetables, cheese, the top slice, then
 * sticks that are put in and pushed down. makeSandwich chains all the stages and eats the result,
 * while a test can call the stages one by one in the same order, or hand addVegetables another
 * order of icons.
 */
#pragma once

// How a child gets through the sandwich.

#include "dishes/sandwich/Step.h"
#include "support/Cook.h"

namespace sandwich
{
using namespace std::chrono_literals;

using Vegetables = std::array<const char*, 5>;
constexpr Vegetables topToBottom{"Icon_veg1.png", "Cut_Icon_veg2.png", "Icon_veg4.png", "Icon_veg5.png",
                                 "Icon_veg6.png"};

inline void loadKnife(support::Cook& cook)
{
    cook.tapHinted("knife1Butter.png");
    cook.waitForStep(Buttering);
}

inline void butterSlice(support::Cook& cook)
{
    // Ends when the step changes, so the knife must have been loaded first and the step must be
    // Buttering.
    cook.rub(cook.boxOf("anadama_bread1.png"), cook.stepChanges());
}

inline void addVegetables(support::Cook& cook, const Vegetables& icons = topToBottom)
{
    for (const char* icon : icons)
    {
        cook.tap(icon);
        cook.wait(0.7s);
        cook.look("vegetable");
    }
}

inline void addCheese(support::Cook& cook)
{
    cook.tap("bowl_empty111.png");
    cook.wait(1.1s);
    cook.look("pouring-cheese");
    cook.wait(0.6s);
    cook.look("cheese");
    cook.waitForStep(AwaitTopSlice);
}

inline void placeSticks(support::Cook& cook)
{
    cook.tapHinted("Icon_stick1.png");
    // Only the first stick waits for the hand. The others are tapped straight after it, so that
    // several are in the air at once when look is called.
    for (const char* icon : {"Icon_stick2.png", "Icon_stick3.png", "Icon_stick5.png"})
        cook.tap(icon);
    cook.wait(0.5s);
    cook.look("sticks-flying");
    cook.wait(0.6s);
}

/// In the order in which the hand points at them, from the last place to the first.
inline void pushSticks(support::Cook& cook)
{
    for (const char* stick : {"stick5.png", "stick3.png", "stick2.png"})
    {
        cook.waitFor("Hand.png");
        cook.wait(0.6s);
        cook.look("pushing");
        cook.tapHinted(stick);
    }
    cook.waitFor("Hand.png");
    cook.wait(0.6s);
    cook.look("pushing");
    cook.tapHinted("stick1.png");
}

inline void makeSandwich(support::Cook& cook)
{
    cook.choose(support::dishes::sandwich);
    // Both slices wear the same picture, and the steps awaited in the two helpers keep the rounds
    // apart.
    for (int slice = 0; slice < 2; ++slice)
    {
        loadKnife(cook);
        butterSlice(cook);
    }
    addVegetables(cook);
    addCheese(cook);
    // The same picture again, this time for the top slice; addCheese has waited for the step in
    // which it is due.
    cook.tapHinted("anadama_bread1.png");
    placeSticks(cook);
    pushSticks(cook);
    cook.eatWhatShows();
    cook.waitFor("BT_Eat Again.png");
}
} // namespace sandwich

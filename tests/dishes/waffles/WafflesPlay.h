#pragma once

#include "dishes/stations/BatterPlay.h"
#include "dishes/waffles/Step.h"

namespace support
{
/// From the chooser until the sugar is pouring.
inline void startDryMix(Cook& cook)
{
    cook.choose(dishes::waffles);
    useInTurn(cook, {"Flour1.png", "Sugar.png"});
}

inline void finishDryMix(Cook& cook)
{
    cook.tap("Nachos_Salt.png"); // the one thing that the hand does not point at
    cook.wait(2.6s);
    cook.look("salt");
    useInTurn(cook, {"Flour_Mix_Tool.png"});
}

inline void makeWetBatter(Cook& cook)
{
    useInTurn(cook, {"burger_screen1_item9.png", "Egge_2.png", "Egge_1.png"});
    useInTurn(cook, {"Syrup2.png", "Vanilla_extract.png", "Flour_Mix_Tool1.png"}, 2.4s);
}

/// From the batter until the iron is ready to be shut.
inline void fillIron(Cook& cook)
{
    useInTurn(cook, {"Waffles_Oven.png"});
    useInTurn(cook, {"Brush_Oill1.png"}, 4.2s);
    useInTurn(cook, {"Spoon_B.png"}, 4.45s);
    cook.waitForStep(waffles::AwaitShutting);
}

inline void reachFilledIron(Cook& cook)
{
    startDryMix(cook);
    finishDryMix(cook);
    makeWetBatter(cook);
    fillIron(cook);
}

inline void bakeWaffles(Cook& cook)
{
    useInTurn(cook, {"Waffles_Oven2.png"}, 16s);
    useInTurn(cook, {"Waffles_Oven.png"}, 1.5s);
}

inline void makeWaffles(Cook& cook)
{
    reachFilledIron(cook);
    bakeWaffles(cook);
    cook.tapHinted("Syrup2.png");
    cook.eatWhatShows();
    cook.waitFor(dishes::waffles.ending);
}
} // namespace support

#pragma once

#include "dishes/crepes/Step.h"
#include "dishes/stations/BatterPlay.h"

namespace support
{
/// From the chooser until the butter is falling.
inline void startCrepeBatter(Cook& cook)
{
    cook.choose(dishes::crepes);
    useInTurn(cook, {"Flour1.png", "burger_screen1_item9.png", "Egge_2.png", "Egge_1.png"});
    useInTurn(cook, {"CheeseBowl_2.png"}, 1.5s);
}

inline void finishCrepeBatter(Cook& cook)
{
    useInTurn(cook, {"Sugar.png", "Flour_Mix_Tool.png"});
    cook.wait(3s);
    cook.look("batter");
}

/// From the batter until the crepe is in the pan.
inline void fillCrepePan(Cook& cook)
{
    useInTurn(cook, {"Stove1_Bt.png"}, 0.4s);
    useInTurn(cook, {"Oil1_Bowl_1.png", "Spoon_B.png"}, 2.15s);
    cook.waitForStep(crepes::Cooking);
}

inline void fillCrepe(Cook& cook)
{
    useInTurn(cook, {"CrpBowl1.png", "CrpBowl1.png"}, 1s);
}

/// From the filled crepe to the invitation to eat.
inline void foldCrepe(Cook& cook)
{
    useInTurn(cook, {"Animation_Flore_8.png", "Crepes_4.png"}, 0.3s);
}

inline void makeCrepes(Cook& cook)
{
    startCrepeBatter(cook);
    finishCrepeBatter(cook);
    fillCrepePan(cook);
    fillCrepe(cook);
    foldCrepe(cook);
    cook.eatWhatShows();
    cook.waitFor(dishes::crepes.ending);
}
} // namespace support

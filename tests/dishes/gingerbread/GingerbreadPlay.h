/*
 * Plays gingerbread from the chooser to the last bite, in stages that makeGingerbread runs in
 * order. Ingredients and tools are tapped by picture where the hand hints at them, while cuts and
 * cookies are tapped at the fingertip itself, which also tests where the hand points. A stage
 * starts from the step where the one before it ended, so none can be left out.
 */
#pragma once

// How a child makes gingerbread.

#include "dishes/gingerbread/Step.h"
#include "dishes/stations/StationPlay.h"
#include "kit/Staging.h"

namespace gingerbread
{
using support::Cook;

/// What is tapped to make the dough, in order.
inline constexpr std::array ingredients{"Flour1.png",
                                        "Gingerbreadbaking_soda.png",
                                        "Nachos_Salt.png",
                                        "Egge_2.png",
                                        "Egge_1.png",
                                        "CheeseBowl_2.png",
                                        "Gingerbreadbowl_cloves_powder.png",
                                        "Gingerbreadbowl_ground_cinnamon.png",
                                        "Gingerbreadbowl_nutmeg.png",
                                        "Syrup2.png",
                                        "Flour_Mix_Tool.png"};

/// Taps the very tip of the hand when it has drawn back furthest, whatever lies there.
inline void tapAtFingertip(Cook& cook, Step awaited, std::string_view moment)
{
    // The step is awaited first, then 0.6 s lets the hand draw back. The tip is the middle of the
    // picture's right edge, and the tap names no picture, so a hand pointing beside its target
    // makes the play go wrong.
    cook.waitForStep(awaited);
    cook.wait(0.6s);
    cook.look(moment);
    const Rect hand = cook.boxOf("Hand.png");
    cook.tapAt({hand.max.x, hand.centre().y});
}

inline void makeDough(Cook& cook)
{
    cook.choose(support::dishes::gingerbread);
    for (const char* ingredient : ingredients)
    {
        cook.tapHinted(ingredient);
        cook.wait(1.8s);
        cook.look("adding");
    }
    // The last ingredient is the whisk, so this look comes 4.3 s after its tap: 1.8 s in the loop
    // and 2.5 s here.
    cook.wait(2.5s);
    cook.look("mixing");
    cook.waitForStep(AwaitDough);
    cook.wait(0.4s);
    cook.look("dough");
}

inline void rollAndCut(Cook& cook)
{
    cook.tapHinted("GingerbreadBig_Bowl_Mix7.png");
    cook.followHand(cook.stepChanges());
    cook.tapHinted("GingerbreadRollng.png");
    cook.wait(1.5s);
    cook.look("rolling");
    for (const Step awaited : {AwaitFirstCut, AwaitSecondCut, AwaitThirdCut})
        tapAtFingertip(cook, awaited, "cutting");
    // The cutter is tapped once more after the three cuts, this time by picture, to clear it away.
    cook.waitForStep(AwaitClearing);
    cook.look("cut");
    cook.tapHinted("GingerbreadCutter.png");
}

inline void fillTray(Cook& cook)
{
    for (const Step awaited : {AwaitFirstCookie, AwaitSecondCookie, AwaitThirdCookie})
        tapAtFingertip(cook, awaited, "lifting");
    // Ends when the oven is in view, which may be before the hand shows; putInOven waits for that.
    cook.waitFor("Oven1.png");
}

inline void putInOven(Cook& cook)
{
    cook.waitFor("Hand.png");
    cook.look("oven");
    cook.tapHinted("Oven2.png");
    cook.waitFor("Hand.png");
    cook.look("oven-open");
    support::startOven(cook);
}

inline void takeOut(Cook& cook)
{
    cook.tapHinted("Oven2.png");
    cook.wait(1s);
    cook.look("baked");
    cook.waitForStep(Decorating);
}

/// The panel's arrow that leads to its second page, or back to its first.
inline void tapArrow(Cook& cook, bool forwards)
{
    const Rect panel = cook.boxOf("GingerbreadPenel.png");
    // Half the panel's width reaches its edge, so 0.58 lies just outside: 174 from the centre of a
    // panel 300 wide, whose edge is at 150.
    cook.tapAt(panel.centre() + Vec2(panel.size().x * (forwards ? 0.58f : -0.58f), 0));
}

/// Chooses the next cookie, dresses it from an icon, and lays it on the other plate.
inline void decorate(Cook& cook, int icon)
{
    tapAtFingertip(cook, Decorating, "choosing");
    cook.waitForTouch();
    // Icons 1 to 5 are on the first page and higher ones on the second. The arrow is tapped for
    // any icon, also when its page is already showing.
    tapArrow(cook, icon > 5);
    cook.tap(numbered("GingerbreadPenel_icon", icon));
    cook.wait(0.5s);
    cook.look("decorated");
    cook.tapHinted(numbered("GingerbreadDecoretion", icon));
}

inline void reachDecorating(Cook& cook)
{
    makeDough(cook);
    rollAndCut(cook);
    fillTray(cook);
    putInOven(cook);
    takeOut(cook);
}

inline void makeGingerbread(Cook& cook)
{
    reachDecorating(cook);
    // The choice of 1, 7 and 3 turns the panel to its second page and back again.
    for (const int icon : {1, 7, 3})
        decorate(cook, icon);
    cook.eatWhatShows();
}
} // namespace gingerbread

#pragma once

#include "dishes/stations/DoughStation.h"
#include "kit/DragAndDrop.h"

#include <vector>

/// From this stroke on, the bowl shows these pictures in turn.
struct MixingPhase
{
    int stroke;
    std::vector<std::string> frames;
    Group melting{}; ///< heaps that fade into the mixture, where the others vanish at once
};

/// The whisk with which the child stirs the heaps in the dough station's bowl into one.
class DoughMixer : Station
{
public:
    DoughMixer(DishScreen& owner, DoughStation& doughStation) : Station(owner), station(doughStation) {}

    /// The whisk slides in, and the step becomes AwaitWhisk. The result is its timeline, for what follows.
    Timeline& bringInWhisk(std::vector<MixingPhase> howItLooks, Seconds delay, Seconds time);
    void pointAtWhisk();

    /// True if the screen's present tap picked the whisk up.
    bool tap();

    /// Takes a move of the finger at step Mixing. True if it was the last stroke: the step is then Mixed, and the
    /// whisk is leaving.
    bool stir(Vec2 finger);

private:
    [[nodiscard]] Vec2 heldInBowl(Vec2 finger, const Rect& head) const;
    void showPhase(const MixingPhase& phase);
    void finish();

    DoughStation& station;
    std::vector<MixingPhase> phases;
    Glide intoBowl{screen};
    Sprite& mixTool =
        addTo(intoBowl.holder(), {.picture = "Mix_Tool.png", .at = at(1500, 280), .scale = fit(), .hidden = true});
    /// What counts is where the finger holds the whisk's head, wherever the whisk is drawn.
    const DragAndDrop whisk{.item = {},
                            .probe = addProbe({.picture = "Meat_Afterbake_1.png", .at = at(720, 390)}),
                            .probeOffset = fit(-40, -95),
                            .target = addProbe({.picture = "icon_meat3.png", .at = at(566, 280), .scale = 1.7})};
    StrokeCounter strokes{screen.hand};
};

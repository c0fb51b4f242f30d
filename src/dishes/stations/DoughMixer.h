#pragma once

#include "dishes/stations/DoughStation.h"
#include "kit/DragAndDrop.h"

#include <memory>
#include <optional>
#include <vector>

/// Brings what the finger has just taken from where it lay to where the finger holds it, in a set time whether the
/// finger moves on, rests or lifts. It is drawn as the child of an unseen node, which stands off by the way still to go
/// and slides home, so that it moves between the finger's moves too.
class Slide
{
public:
    explicit Slide(Node& screen) : wayLeft(screen.addChild(std::make_unique<Node>())) {}

    /// Where what slides is added.
    [[nodiscard]] Node& holder() const { return wayLeft; }

    /// It slides from where it is drawn now, once it is next placed.
    void take(const Node& thing) { lying = wayLeft.position() + thing.position(); }
    /// It is at once wherever it is placed.
    void settle();
    /// Puts it where it belongs. A thing just taken slides there.
    void place(Node& thing, Vec2 point);

private:
    Node& wayLeft;
    std::optional<Vec2> lying;
};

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
    Slide intoBowl{screen};
    Sprite& mixTool =
        addTo(intoBowl.holder(), {.picture = "Mix_Tool.png", .at = at(1500, 280), .scale = fit(), .hidden = true});
    /// What counts is where the finger holds the whisk's head, wherever the whisk is drawn.
    const DragAndDrop whisk{.item = {},
                            .probe = addProbe({.picture = "Meat_Afterbake_1.png", .at = at(720, 390)}),
                            .probeOffset = fit(-40, -95),
                            .target = addProbe({.picture = "icon_meat3.png", .at = at(566, 280), .scale = 1.7})};
    StrokeCounter strokes{screen.hand};
};

#include "dishes/stations/DoughMixer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

using namespace dough;

namespace
{
constexpr int lastStroke = 180;

/// The part of each picture of the whisk that must stay in the bowl, from the whisk's middle in design points: the
/// froth about its head while it stirs, or the head itself when it is lifted.
struct Head
{
    std::string_view picture;
    Rect box;
};
constexpr Head stirring{"Mix_Tool1.png", {{-77, -84}, {23, -46}}};
constexpr Head lifted{"Mix_Tool.png", {{-77, -129}, {0, -68}}};

/// The mouth of both mixing bowls, just inside the rim, from the bowl's middle in design points.
constexpr Vec2 mouthMiddle{0, 24};
constexpr Vec2 mouthRadii{190, 84};

/// The share of a move that brings a point into an ellipse, which the whole move is known to do.
float shareToEnter(Vec2 point, Vec2 move, Vec2 middle, Vec2 radii)
{
    const Vec2 from = (point - middle) / radii;
    const Vec2 step = move / radii;
    const float outside = glm::dot(from, from) - 1;
    if (outside <= 0)
        return 0;
    const float a = glm::dot(step, step);
    const float b = 2 * glm::dot(from, step);
    return (-b - std::sqrt(std::max(0.0f, b * b - 4 * a * outside))) / (2 * a);
}
} // namespace

Timeline& DoughMixer::bringInWhisk(std::vector<MixingPhase> howItLooks, Seconds delay, Seconds time)
{
    phases = std::move(howItLooks);
    screen.step = AwaitWhisk;
    return mixTool.animate().wait(delay).show().moveTo(at(950, 280), time);
}

void DoughMixer::pointAtWhisk()
{
    screen.hand.show({{935, 285}, {630, 305}, 0.8s});
}

bool DoughMixer::tap()
{
    if (!screen.tapped(mixTool, AwaitWhisk))
        return false;
    screen.step = Mixing;
    strokes.strokeCount = 1;
    intoBowl.take(mixTool);
    mixTool.animate().rotateBy(1.5, 0.1s).rotateBy(-1.5, 0.1s).wait(0.1s).forever();
    return true;
}

bool DoughMixer::stir(Vec2 finger)
{
    const bool counted = strokes.stroke(whisk, finger);
    const bool last = counted && strokes.strokeCount >= lastStroke;
    // The froth shows while strokes count, and the whisk leaves the batter without it.
    const Head& head = counted && !last ? stirring : lifted;
    if (mixTool.picture() != head.picture)
    {
        // Lifted out of the batter, the whisk may have to stand higher in the bowl, and it does so at once lest its
        // head hang over the rim. Back in the batter it may go lower, and sinks there.
        if (&head == &stirring)
            intoBowl.take(mixTool);
        else
            intoBowl.settle();
        mixTool.setPicture(head.picture);
    }
    intoBowl.place(mixTool, heldInBowl(finger, head.box));
    if (!counted)
        return false;

    if (const auto phase = std::ranges::find(phases, strokes.strokeCount, &MixingPhase::stroke); phase != phases.end())
        showPhase(*phase);
    if (!last)
        return false;
    finish();
    return true;
}

/// Where the whisk is drawn: in the finger, unless that would take its head over the rim or the wall of the bowl. It
/// then stays in the bowl, as near the finger as it can.
Vec2 DoughMixer::heldInBowl(Vec2 finger, const Rect& head) const
{
    const Vec2 middle = station.panBack.position() + mouthMiddle * fit();
    const Vec2 radii = mouthRadii * fit();
    const Rect box{finger + head.min * fit(), finger + head.max * fit()};
    const Vec2 move = middle - box.centre();
    float share = 0;
    for (const Vec2 corner : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)})
        share = std::max(share, shareToEnter(corner, move, middle, radii));
    return finger + move * share;
}

void DoughMixer::showPhase(const MixingPhase& phase)
{
    station.heaps.hide();
    phase.melting.show();
    phase.melting.animate().fadeTo(0, 0.5s);
    station.flourHeap.stopAnimations();
    station.flourHeap.setScale(fit(0.9));
    station.flourHeap.animate().frames(phase.frames, 0.3s).forever();
}

void DoughMixer::finish()
{
    screen.step = Mixed;
    station.flourHeap.stopAnimations();
    mixTool.stopAnimations();
    mixTool.animate().moveTo(at(1500, 280), 1.5s);
    SoundStop();
    screen.CallPartical(at(548, 325), "endPart.plist");
    screen.RandomSound();
}

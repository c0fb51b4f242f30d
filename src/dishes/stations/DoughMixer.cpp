#include "dishes/stations/DoughMixer.h"

#include <algorithm>

using namespace dough;

namespace
{
constexpr int lastStroke = 180;
}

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
    mixTool.animate().rotateBy(1.5, 0.1s).rotateBy(-1.5, 0.1s).wait(0.1s).forever();
    return true;
}

bool DoughMixer::stir(Vec2 finger)
{
    const bool inBowl = strokes.stroke(whisk, finger);
    mixTool.setPicture(inBowl ? "Mix_Tool1.png" : "Mix_Tool.png");
    if (!inBowl)
        return false;

    if (const auto phase = std::ranges::find(phases, strokes.strokeCount, &MixingPhase::stroke); phase != phases.end())
        showPhase(*phase);
    if (strokes.strokeCount < lastStroke)
        return false;
    finish();
    return true;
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

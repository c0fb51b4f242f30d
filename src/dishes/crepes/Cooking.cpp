/*
 * Takes the batter from the bowl to a browned crepe. The stove, the pan with the oil, and the
 * spoon come in one after another, each called once the step before has ended, and tapHob starts
 * the action that belongs to the tapped one. After the spooning, cookCrepe runs without a tap, and
 * clearHob then empties the scene for the plate.
 */
#include "dishes/crepes/Crepes_Screen.h"

namespace crepes
{
Crepes_Screen::Hob Crepes_Screen::makeHob()
{
    // The stove is made first because its flame and knob are attached to it.
    Sprite& stove = add({.picture = "Stove.png", .at = station.wings(-200, 220)});
    return {.stove = {.body = stove,
                      .flame = addTo(stove, {.picture = "Stove3.png", .at = {117, 123}, .scale = 0.6, .hidden = true}),
                      .knob = addTo(stove, {.picture = "Stove1_Bt.png", .at = {280, 43}})},
            .pan = add({.picture = "Pan.png", .at = station.wings(-230, 397)}),
            .oil = {*this, station.wings(-170, 205)}};
}

void Crepes_Screen::callStove()
{
    station.bowl.animate().moveTo(place(868, 280), 0.35s).with().scaleTo(fit(0.7), 0.35s);
    hob.stove.body.animate().moveTo(place(500, 300), 0.7s).then(hint());
}

bool Crepes_Screen::tapHob()
{
    if (station.accept(hob.stove.knob, AwaitKnob, Lighting))
        lightStove();
    else if (station.accept(hob.oil.body, AwaitOil, PouringOil))
        pourOil();
    else if (station.accept(spoon.sprite, AwaitSpoon, Spooning))
        spoonBatter();
    else
        return false;
    return true;
}

void Crepes_Screen::lightStove()
{
    hob.stove.light(90, 0.2s).then(station.sparkle(), finishStep());
}

void Crepes_Screen::callPan()
{
    hob.pan.animate().moveTo(place(386, 397), 0.45s);
    // The cruet arrives at 0.15s + 0.45s = 0.6s, after the pan at 0.45s, so the hint waits for the
    // later of the two.
    hob.oil.body.animate().wait(0.15s).moveTo(place(170, 265), 0.45s).then(hint());
}

void Crepes_Screen::pourOil()
{
    constexpr batter::Pour drizzle{.tilt = {{570, 557}, -60}, .size = 0.55f, .start = 0.61s, .growFor = 2s};
    Timeline& pouring = station.tip({hob.oil.body, hob.oil.stream}, hob.oilInPan, drizzle);
    pouring.moveTo(place(170, 205), 0.45s).moveTo(station.wings(-170, 205), 0.45s).then(finishStep());
}

void Crepes_Screen::spoonBatter()
{
    constexpr BatterSpoon::Trip trip{.overBowl = {807, 345}, .overTarget = {368, 520}, .leftInBowl = 1};
    spoon.carry(mixture.batter, hob.batterInPan, trip).moveTo(station.wings(-200, 520), 0.8s).then(finishStep());
}

void Crepes_Screen::cookCrepe()
{
    // No tap leads here, so the step is set by hand. CompleteedTask relies on it to call clearHob
    // when the browning ends.
    step = Cooking;
    station.bowl.animate().moveTo(station.wings(1368, 280), 0.55s);
    // The smoke repeats without end, so the pan keeps a running animation until clearHob stops it.
    hob.pan.animate().then(burst(place(420, 400), "smoke1.plist")).wait(1.95s).forever();

    Timeline& browning = hob.batterInPan.animate();
    // Stage 1 shows Animation_Flore_1.png and Animation_Flore_1_1.png, and so on up to 7. The
    // crepe on the plate carries on the series with number 8.
    for (int stage = 1; stage <= 7; ++stage)
    {
        const std::string stem = "Animation_Flore_" + std::to_string(stage);
        browning.frames({stem + ".png", stem + "_1.png"}, 0.35s);
    }
    browning.then(finishStep());
}

void Crepes_Screen::clearHob()
{
    hob.pan.stopAnimations(); // the smoke
    hob.pan.animate().moveTo(station.wings(-300, 397), 0.7s);
    hob.stove.body.animate().moveTo(station.wings(-200, 300), 0.7s);
    // The cover is called at 0.5s, while pan and stove still need 0.7s to leave. The step stays at
    // Cooking until the crepe is plated.
    animate().wait(0.5s).then(coverUp());
}
} // namespace crepes

/*
 * Runs the pouring of flour, salt, sugar, yeast and water into the dough bowl. tap() matches the
 * tapped container with the current step, lift() moves the step on and carries the container over
 * the bowl, and a Run method then pours. Each pour consists of parallel timelines that are matched
 * by their durations, and growHeap() supplies the stars and praise before finishStep(). The step
 * therefore already names the next ingredient while the present one is still pouring.
 */
#include "dishes/stations/DoughStation.h"

using namespace dough;

namespace
{
constexpr StepHint hints[] = {
    {AwaitFlour, {{120, 295}, {495, 420}, 1s}}, {AwaitSalt, {{166, 383}, {540, 405}, 1s}},
    {AwaitSugar, {{170, 210}, {540, 370}, 1s}}, {AwaitYeast, {{810, 425}, {540, 370}, 1s}},
    {AwaitWater, {{850, 204}, {540, 370}, 1s}},
};
}

// The sprites are added in the order of their declaration, which puts the heaps between the back
// of the bowl and its front rim. `byBowl` has to be declared before them, since it places the
// heaps.
DoughStation::DoughStation(DishScreen& owner, const DoughRecipe& recipe) :
    Station(owner),
    rollingTable(add({.picture = "Flour_Table.png", .at = at(568, 350), .opacity = 0})),
    panBack(add({.picture = recipe.bowlBack, .at = at(-300, 280), .hidden = true})),
    flourHeap(add({.picture = "Flour_pan.png", .at = at(568, 280), .scale = 0})),
    saltHeap(add({.picture = "salt1.png", .at = byBowl(647, 292), .scale = 0})),
    sugarHeap(add({.picture = "sugar1.png", .at = byBowl(464, 240), .scale = 0})),
    yeastHeap(add({.picture = "yeast1Powder.png", .at = byBowl(600, 246), .scale = 0})),
    waterHeap(add({.picture = recipe.water, .at = byBowl(562, 268), .scale = 0})),
    panFront(add({.picture = recipe.bowlFront, .at = at(-300, 280), .hidden = true}))
{
    // Hidden containers still slide in and out with the others, so those moves need no case for
    // such a recipe.
    saltBowl.setVisible(recipe.hasSaltAndYeast);
    yeastPacket.setVisible(recipe.hasSaltAndYeast);
    waterStream.animate().frames({"water1.png", "water2.png", "water3.png"}, 0.3s).forever();
}

Sprite& DoughStation::addToBowl(const Prop& prop)
{
    Sprite& contents = add(prop);
    // As one of the heaps, the addition also vanishes when mixing hides them.
    heaps.add(contents);
    // The front rim and the containers are put back over the new sprite. A container added to the
    // station later belongs in this list too.
    Group{panFront, flourBag, saltBowl, sugarBowl, yeastPacket, jugBack, jugWater, jugFront}.setZ(0);
    return contents;
}

void DoughStation::bringInBowl()
{
    pan.animate().show().moveTo(at(568, 280), 0.8s);
    // The bowl arrives after 0.8s, and the flour sets off at 1s.
    screen.animate().wait(1s).then([this] { InstructionCallAfter(); });
}

void DoughStation::InstructionCallAfter()
{
    flourBag.animate().show().moveTo(at(150, 240), 0.85s).then(hint());
}

void DoughStation::bringInIngredients()
{
    screen.TouchEnable(false);
    flourBag.animate().moveTo(at(-300, 240), 0.5s);
    yeastPacket.animate().moveTo(at(900, 380), 1s);
    saltBowl.animate().moveTo(at(170, 390), 1s);
    sugarBowl.animate().moveTo(at(170, 220), 1s);
    // The jug's timeline can speak for the others, as none of them takes longer than its 1s. If
    // one did, touch would come on while it was still sliding.
    jug.animate().moveTo(at(925, 185), 1s).then(unlock(), hint());
}

void DoughStation::clearIngredients()
{
    screen.TouchEnable(false);
    yeastPacket.animate().moveTo(at(1500, 380), 1.5s);
    saltBowl.animate().moveTo(at(-500, 390), 1.5s);
    sugarBowl.animate().moveTo(at(-500, 220), 1.5s);
    jug.animate().moveTo(at(1500, 185), 1.5s).then(unlock(), finishStep());
}

void DoughStation::pointAtIngredient()
{
    screen.hand.showFor(screen.step, hints);
}

BurstStyle DoughStation::burstStyle() const
{
    // The step is one ahead of the pour: AwaitSugar means that salt is falling, and AwaitYeast
    // that sugar is.
    return {.life = screen.step == AwaitSugar || screen.step == AwaitYeast ? 1s : 3s};
}

bool DoughStation::tap()
{
    // The order of the branches doesn't matter, as each awaits a different step. For the jug the
    // front part takes the tap, but all three parts are lifted.
    if (screen.tapped(flourBag, AwaitFlour))
        lift(flourBag, {416, 490}, AwaitSalt, &DoughStation::RunFlour);
    else if (screen.tapped(saltBowl, AwaitSalt))
        lift(saltBowl, saltPour.over, AwaitSugar, &DoughStation::RunSalt);
    else if (screen.tapped(sugarBowl, AwaitSugar))
        lift(sugarBowl, sugarPour.over, AwaitYeast, &DoughStation::RunSugar);
    else if (screen.tapped(yeastPacket, AwaitYeast))
        lift(yeastPacket, {745, 479}, AwaitWater, &DoughStation::RunYeastPowder);
    else if (screen.tapped(jugFront, AwaitWater))
        lift(jug, {669, 505}, PouringWater, &DoughStation::RunWater);
    else
        return false;
    return true;
}

void DoughStation::lift(const Group& container, Vec2 over, Step next, void (DoughStation::*pour)())
{
    screen.playStep(next, container);
    container.animate().moveTo(byBowl(over), 0.5s).then([this, pour] { (this->*pour)(); });
}

Timeline& DoughStation::growHeap(Sprite& heap, Seconds delay, Seconds time)
{
    // No finishStep() here: the callers add it, most of them after a pause of their own.
    return heap.animate().wait(delay).scaleTo(fit(), time).then(burst(at(548, 325), "endPart.plist"), praise());
}

void DoughStation::RunFlour()
{
    flourBag.setPicture("Flour2.png");
    flourBag.animate().rotateBy(60, 0.15s).then(burst(byBowl(520, 460), "salt.plist"), sound("add_powder.mp3"));
    flourBag.animate().wait(1s).then(sound("add_powder.mp3"));
    flourBag.animate().wait(2.7s).rotateBy(-60, 0.1s).moveTo(at(150, 240), 1s);
    // The heap is full at 2.8s and the step finishes at 3.8s, just as the bag is back in its place
    // (2.7s + 0.1s + 1s).
    growHeap(flourHeap, 0.3s, 2.5s).wait(1s).then(finishStep());
}

void DoughStation::RunSalt()
{
    pourFromBowl(saltBowl, saltHeap, saltPour);
}

void DoughStation::RunSugar()
{
    pourFromBowl(sugarBowl, sugarHeap, sugarPour);
}

void DoughStation::pourFromBowl(Sprite& bowl, Sprite& heap, const BowlPour& pour)
{
    Timeline& shake =
        bowl.animate().rotateBy(95, 0.15s).moveTo(byBowl(pour.shake), 0.35s).moveTo(byBowl(pour.over), 0.35s);
    // The hush falls in the same instant as the praise, and must be started before it so as not to cut it off.
    shake.then(burst(byBowl(pour.lip), "salt.plist"), sound("add_powder.mp3")).wait(1s).then(SoundStop);
    // The delay is the length of the shake, 0.15s + 0.35s + 0.35s. The heap is full at 1.85s and
    // the step finishes at 3.85s, after the bowl has come home at 3.3s.
    growHeap(heap, 0.85s, 1s).wait(2s).then(finishStep());
    bowl.animate().wait(2.7s).rotateBy(-95, 0.1s).moveTo(at(pour.home), 0.5s);
}

void DoughStation::RunYeastPowder()
{
    yeastPacket.setPicture("Yeast2.png");
    yeastPacket.animate().rotateBy(-75, 0.15s).then(burst(byBowl(695, 429), "yeast.plist"), sound("add_powder.mp3"));
    yeastPacket.animate().wait(2.7s).rotateBy(75, 0.1s).moveTo(at(900, 380), 0.5s);
    // The step finishes at 2.8s, while the packet is still on its way back until 3.3s.
    growHeap(yeastHeap, 0.3s, 2.5s).then(finishStep());
}

void DoughStation::RunWater()
{
    jug.animate().rotateBy(-80, 0.15s);
    jug.animate().then(sound("add_water.mp3")).wait(1.6s).then(sound("add_water.mp3"));
    waterStream.animate().wait(0.15s).show().wait(3.4s).hide();
    Timeline& drain = jugWater.animate().wait(0.15s).scaleTo(fit(0.6, 0), 3.5s).with().moveTo(byBowl(735, 490), 3.5s);
    // The level has sunk at 3.65s, and touch returns then, ahead of finishStep() at 4.8s. The step
    // is still PouringWater, which no branch of tap() awaits.
    drain.hide().then([this] { WaterFinish(); });
    jug.animate().wait(3.5s).rotateBy(80, 0.1s).moveTo(at(925, 205), 1s);
    growHeap(waterHeap, 0.3s, 3.5s).wait(1s).then(finishStep());
}

void DoughStation::WaterFinish()
{
    screen.TouchEnable(true);
    // The stream was hidden at 3.55s, so what ends here is its endless loop of pictures.
    waterStream.stopAnimations();
}

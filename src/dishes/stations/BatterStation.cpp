/*
 * Sets up the bowl and its ingredients, and ties taps to the steps of a dish. accept() turns an
 * awaited step into a busy one, a move then plays, and prompt() looks up the step just played to
 * set the next awaited one. Touch is locked while the bowl and flour arrive.
 */
#include "dishes/stations/BatterStation.h"

#include <algorithm>

using namespace batter;

// Members are initialised in the order of their declaration: `wings` is derived from `place`, and
// the sprites need both, so these two must stay declared first.
BatterStation::BatterStation(DishScreen& owner, const BatterSetup& setup) :
    Station(owner),
    place(setup.place),
    bowlBack(add({.picture = setup.bowlBack, .at = wings(-200, 280)})),
    bowlFront(add({.picture = setup.bowlFront, .at = wings(-200, 280)})),
    praisesEveryStep(setup.praisesEveryStep)
{
    whisk.setRotation(40);
}

Sprite& BatterStation::addWaiting(std::string_view picture, Side side)
{
    return add({.picture = picture, .at = wings(side.away)});
}

BatterStation::Vessel BatterStation::addMilkJug()
{
    Sprite& jug = addWaiting("burger_screen1_item9.png", left);
    Sprite& milk =
        addTo(jug, {.picture = "milk2.png", .at = {168, 209}, .rotation = -70, .flipped = true, .hidden = true});
    // The loop runs while the stream is still hidden, so a pour has only to show it.
    milk.animate().frames({"milk0.png", "milk1.png", "milk2.png"}, 0.15s).forever();
    return {jug, milk};
}

BatterStation::Vessel BatterStation::addSyrupBottle(Side side)
{
    Sprite& bottle = addWaiting("Syrup2.png", side);
    return {bottle,
            addTo(bottle, {.picture = "Venila_Dhare_1.png", .at = {-75, 230}, .rotation = 100, .hidden = true})};
}

void BatterStation::bringInBowl()
{
    screen.TouchEnable(false);
    bowl.animate().moveTo(place(568, 280), 0.6s);
    flourBag.animate().wait(0.4s).moveTo(place(left.stand), 0.6s).then(hint(), unlock());
}

void BatterStation::bringIn(Sprite& item, Side side, Seconds delay)
{
    item.animate().wait(delay).moveTo(place(side.stand), 0.45s).then(hint());
}

void BatterStation::replaceEggsWith(Sprite& item)
{
    eggBowl.animate().moveTo(wings(right.away), 0.45s);
    bringIn(item, right, 0.25s);
}

void BatterStation::prompt(std::span<const Prompt> table)
{
    const auto row = std::ranges::find(table, screen.step, &Prompt::played);
    if (row == table.end())
        return screen.hand.hide();
    // With a row {2, 3, hint}, step 2 becomes 3, the step accept() must then be given as awaited.
    // Without a row the step stays as it is.
    screen.step = row->awaited;
    screen.hand.show(row->hint, place);
}

bool BatterStation::accept(Node& item, int awaitedStep, int busyStep)
{
    if (!screen.tapped(item, awaitedStep))
        return false;
    screen.playStep(busyStep, item);
    CallSound("choose.mp3");
    return true;
}

Callback BatterStation::sparkle(Vec2 point) const
{
    return [stars = burst(place(point), "finish.plist")] {
        stars();
        CallSound("particle.mp3");
    };
}

Callback BatterStation::extraPraise() const
{
    return praisesEveryStep ? praise() : [] {};
}

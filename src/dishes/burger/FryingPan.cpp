/*
 * Runs the frying as a chain of steps: knob, tongs, raw patty to the pan, browning, tongs again,
 * fried patty to the dish. tap() answers just what the present step awaits. carryTongs() serves
 * both trips, telling them apart by the step, and uses holdsPatty to know whether the tongs are
 * still on the way to the patty or already carrying it. layOnDish() ends the chain with
 * CompleteedTask().
 */
#include "dishes/burger/FryingPan.h"

#include "dishes/burger/Step.h"

#include <algorithm>

namespace burger
{
namespace
{
constexpr Vec2 tongsPlace{675, 205};

/// For hints whose two ends are placed by different mappings.
constexpr Mapping inWindow{};
} // namespace

FryingPan::FryingPan(DishScreen& owner, Sprite& shapedPatty) : Station(owner), patty(shapedPatty)
{
    patty.setZ(patty.z()); // over the tongs and the stove, which were made after it
    // The box reaches up the tongs from their tips, for a child puts the finger itself where the hand points.
    tongsTip.setScale(fit(1.5, 3.25));
}

Sprite& FryingPan::addToStove(std::string_view picture, Vec2 point, double scale, int z) const
{
    return add({.picture = picture, .at = onStove(point), .scale = scale, .z = z, .hidden = true});
}

Sprite& FryingPan::addMarker(Vec2 point, double scale) const
{
    return addProbe({.picture = "Pan_items2.png", .at = point, .scale = scale});
}

void FryingPan::bringIn()
{
    bothArms.animate().show().moveTo(at(tongsPlace), 0.7s);
    stove.animate().show().moveTo(onStove(245, 260), 0.7s);
    stoveKnob.animate().show().moveTo(onStove(245, 165), 0.7s);
    panOil.animate().show().moveTo(onStove(250, 445), 0.7s);
    // All the slides take 0.7 s, so the step ends when the tongs and the stove have arrived too.
    Group{fryingPan, fryingPanRim}.animate().show().moveTo(onStove(248, 445), 0.7s).then(finishStep());
}

void FryingPan::pointAtKnob()
{
    // Set before touch is enabled, so that the first tap already finds the knob awaited.
    screen.step = AwaitKnob;
    screen.TouchEnable(true);
    screen.hand.showAfterLeg({{210, 150}, {160, 150}, 0.6s}, onStove);
}

bool FryingPan::tap()
{
    if (screen.tapped(knobMarker, AwaitKnob) || screen.tapped(stoveKnob, AwaitKnob))
        lightStove();
    else if (screen.tapped(tongs, AwaitTongs))
    {
        screen.hand.hide();
        takeTongs(Frying);
    }
    else if (screen.tapped(tongsBack, AwaitTongsAgain))
    {
        // This freezes the bubbles but leaves them in sight until liftFriedPatty() hides them.
        fryBubbles.stopAnimations();
        takeTongs(OutOfPan);
    }
    else
        return false;
    CallSound("6_bottom_icon_click.mp3");
    return true;
}

void FryingPan::lightStove()
{
    screen.step = AwaitTongs;
    stoveKnob.setPicture("Stove_BT_BG_2.png");
    stoveFlame.animate().show().frames({"Stove4.png", "Stove3.png"}, 0.3s).forever();
    screen.hand.show({at(669, 234), centred(950, 333), 1s}, inWindow);
}

void FryingPan::takeTongs(int nextStep)
{
    screen.step = nextStep; // tongs still sliding in go on to their place, unless the finger moves them first
    bothArms.setZ(12);
}

void FryingPan::carryTongs(Vec2 finger)
{
    // With the finger on the dish, the patty would hang out of the window.
    finger.x = std::min(finger.x, at(1136, 0).x - fit(222));

    bothArms.stopAnimations(); // any slide, which would pull them from under the finger
    // Frying marks the trip with the raw patty, and any other step counts as the way back. Call
    // this in Frying or OutOfPan, the steps that takeTongs() is given.
    const bool isRaw = screen.step == Frying;
    const Sprite& source = isRaw ? patty : panMarker;
    const Sprite& destination = isRaw ? panMarker : dishMarker;
    const DragAndDrop drag{.item = bothArms,
                           .itemOffset = fit(40, -50),
                           .probe = tongsTip,
                           .probeOffset = fit(110, -160),
                           .target = holdsPatty ? destination : source};
    const bool arrived = drag.follow(finger);

    if (holdsPatty)
    {
        // The patty is moved before an arrival is handled, because fry() and layOnDish() set its
        // final place. In the other order it would end up beside the finger.
        patty.setPosition(finger + fit(110, -120));
        // The patty goes between the two arms. fry() raises the pan's rim and the bubbles to 5, so
        // the second trip starts from 6.
        Group{tongs, patty, tongsBack}.stackFrom(isRaw ? 5 : 6);
    }
    if (!arrived)
        return;
    if (holdsPatty)
        isRaw ? fry() : layOnDish();
    else
        isRaw ? liftRawPatty() : liftFriedPatty();
}

void FryingPan::liftRawPatty()
{
    holdsPatty = true;
    screen.hand.showAfterLeg({centred(935, 315), onStove(254, 455), 1.5s}, inWindow);
    screen.hand.sprite.show();
}

void FryingPan::letGo()
{
    holdsPatty = false;
    bothArms.animate().moveTo(at(1500, 205), 0.7s).hide();
}

void FryingPan::fry()
{
    screen.playStep(Frying);
    letGo();
    CallSound("Frying_Food.mp3");

    patty.setPosition(onStove(245, 450));
    // Below the 5 of the rim and the bubbles, so the patty lies inside the pan.
    patty.setZ(1);
    Group{fryingPanRim, fryBubbles}.setZ(5);
    fryBubbles.animate().show().frames({"BurgarBuble_1.png", "BurgarBuble_2.png"}, 0.5s).forever();

    Timeline& browning = patty.animate().wait(0.5s);
    for (int stage = 1; stage <= 4; ++stage)
        browning.frames({numbered("burger_screen5_tikki", stage)}, 2.5s);
    // The patty is ready after 0.5 + 4 × 2.5 + 5.5 = 16 s. MeatReady() sets the new step before
    // touch is unlocked.
    browning.wait(5.5s).then([this] { MeatReady(); }, unlock());
    // A second timeline beside the browning puffs smoke every 0.3 + 2.5 = 2.8 s. It has no end of
    // its own and runs until layOnDish() stops the patty's animations.
    patty.animate().wait(0.3s).then(burst(onStove(245, 377), "smoke1.plist")).wait(2.5s).forever();
}

void FryingPan::MeatReady()
{
    screen.step = AwaitTongsAgain;
    bothArms.animate().show().moveTo(at(tongsPlace), 0.7s);
    screen.hand.showAfterLeg({at(630, 220), onStove(255, 360), 0.9s}, inWindow);
}

void FryingPan::liftFriedPatty()
{
    holdsPatty = true;
    SoundStop();
    fryBubbles.hide();
    screen.hand.show({onStove(254, 455), centred(935, 315), 1.5s}, inWindow);
}

void FryingPan::layOnDish()
{
    letGo();
    patty.stopAnimations();
    patty.setPosition(centred(dishPlace + Vec2(0, 10)));
    // Set first, so that CompleteedTask() runs with the new step.
    screen.step = Fried;
    screen.CompleteedTask();
}
} // namespace burger

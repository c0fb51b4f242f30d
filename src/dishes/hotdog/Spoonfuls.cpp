/*
 * Runs the spoon through oil, salt and paprika, each time from scooping at a bowl to pouring over
 * the pan. dragSpoon() is the hub: the step decides which target counts, and reaching it starts
 * scoop(), pourOil() or sprinkle(), whose timelines later unlock touch or hand on with nextItem().
 * The oil takes two rounds, counted in oilDoses. The one spoon sprite serves all three, with a
 * child sprite for each load, and dropTarget is shared by the bowls.
 */
#include "dishes/hotdog/HotDogScreen.h"

namespace hotdog
{
namespace
{
constexpr Vec2 oilInSpoon{41, 47};
constexpr Seconds pourTime = 1.8s;

/// A spoonful dwindles towards the spoon's lip.
void drain(Sprite& spoonful)
{
    // The landing point is worked out from the present position, so a load that is used twice has
    // to be put back first. Oil at {41, 47} ends at {21, 27}, with scale 0.
    spoonful.animate().scaleTo(0, pourTime).with().moveTo(spoonful.position() - Vec2(20, 20), pourTime);
}
} // namespace

HotDogScreen::Spoon HotDogScreen::makeSpoon()
{
    Sprite& sprite = add({.picture = "HotDog_Oil_spoon1.png", .at = at(1450, 280), .z = 3});
    return {.sprite = sprite,
            .spoonOil = addTo(sprite, {.picture = "HotDog_Oil_spoon2.png", .at = oilInSpoon, .hidden = true}),
            .spoonSalt = addTo(sprite, {.picture = "salt1.png", .at = {41, 46}, .scale = 0}),
            .spoonPaprika =
                addTo(sprite, {.picture = "Spoon_Paprika.png", .at = {41, 46}, .scale = 0, .rotation = -20}),
            .oilStream = addTo(sprite, {.picture = "burger_oil_ani_01.png", .at = {16, -38}, .hidden = true})};
}

void HotDogScreen::callOil()
{
    step = AwaitOilSpoon;
    callBowl(oilBowl, 0s, 780);
    spoon.sprite.animate().moveTo(at(1005, 260), 1s).then(hint());
}

bool HotDogScreen::tapSpoon()
{
    // Paprika has no pick-up here: callPaprika() goes straight to ScoopingPaprika, so the spoon
    // follows the finger without a tap.
    return pickUp(spoon.sprite, AwaitOilSpoon, ScoopingOil) || pickUp(spoon.sprite, AwaitSaltSpoon, ScoopingSalt);
}

bool HotDogScreen::spoonReaches(const Node& target, Vec2 finger)
{
    spoon.sprite.stopAnimations(); // any slide, which would pull it from under the finger
    return DragAndDrop{spoon.sprite, fit(-70, -45), dragProbe, fit(-120, -70), target}.follow(finger);
}

// The step is tested before spoonReaches() in every branch, and that order matters, since
// spoonReaches() also moves the spoon. While oil or salt is pouring no branch matches, and the
// spoon stays where it was put.
void HotDogScreen::dragSpoon(Vec2 finger)
{
    if (step == ScoopingOil)
        hand.hide();

    if (step == ScoopingOil && spoonReaches(dropTarget, finger))
    {
        playStep(CarryingOil);
        // Undoes the drift that drain() left after the first dose.
        spoon.spoonOil.setPosition(oilInSpoon);
        // oilDoses goes up in pourOil(), so it is still 0 at the first scoop, which leaves the
        // bowl at 0.85; the second leaves it at 0.65.
        scoop(oilBowl, spoon.spoonOil, 1, oilDoses == 0 ? 0.85f : 0.65f);
    }
    else if (step == CarryingOil && spoonReaches(panTarget, finger))
        pourOil();
    else if (step == ScoopingSalt && spoonReaches(dropTarget, finger))
    {
        playStep(CarryingSalt);
        scoop(saltBowl, spoon.spoonSalt, 0.7f, 0.85f);
    }
    else if (step == CarryingSalt && spoonReaches(panTarget, finger))
    {
        playStep(PouringSalt);
        sprinkle(spoon.spoonSalt, {495, 460}, "flour.plist", pan.panSalt, 1);
    }
    else if (step == ScoopingPaprika && spoonReaches(dropTarget, finger))
    {
        playStep(CarryingPaprika);
        scoop(paprikaBowl, spoon.spoonPaprika, 1, 0.85f);
    }
    else if (step == CarryingPaprika && spoonReaches(panTarget, finger))
    {
        playStep(AwaitSpiceSpatula);
        sprinkle(spoon.spoonPaprika, {486, 455}, "marchu (4).plist", pan.panPaprika, 0.75f);
    }
}

void HotDogScreen::scoop(const Bowl& bowl, Sprite& spoonful, float size, float leftInBowl)
{
    // Taken from where the content is now, so repeated scoops add up: the two of oil lower it by
    // 20 in all.
    const Vec2 lower = bowl.content.position() - Vec2(0, 10);
    bowl.content.animate().moveTo(lower, 0.35s).with().scaleTo(leftInBowl, 0.35s).then(hint());
    spoonful.animate().show().scaleTo(size, 0.35s).then(unlock());
}

void HotDogScreen::pourOil()
{
    playStep(PouringOil);
    ++oilDoses;
    spoon.sprite.setPosition(byPan(532, 452));
    spoon.oilStream.animate()
        .show()
        .frames({"burger_oil_ani1.png", "burger_oil_ani2.png", "burger_oil_ani3.png"}, 0.2s)
        .forever();
    CallSound("add_water.mp3");
    drain(spoon.spoonOil);
    // The pool grows to 0.5 with the first dose and to 0.85 with the second, the size that
    // restPan() later goes back to.
    pan.panOil.animate().scaleTo(fit(oilDoses == 1 ? 0.5 : 0.85), pourTime).then(nextItem());
}

void HotDogScreen::finishOil()
{
    spoon.oilStream.stopAnimations();
    spoon.oilStream.hide();
    // After one dose the spoon stays in hand and the round starts again at ScoopingOil. After the
    // second, the spoon and the oil bowl leave together and the onion comes.
    if (oilDoses == 1)
    {
        step = ScoopingOil;
        HandMoveCall();
        return;
    }
    playStep(AwaitOnion);
    RandomSound();
    Group{spoon.sprite, oilBowl.back, oilBowl.front}.animate().moveTo(at(1450, 288), 1.5s).then(unlock());
    callBowl(onionBowl, 0.3s, 880).then(hint());
}

void HotDogScreen::callSalt()
{
    garlicBowl.whole.animate().rotateBy(50, 0.15s).moveTo(at(1450, 505), 1s).hide();
    spoon.sprite.animate().wait(0.7s).moveTo(at(1005, 260), 1s).then(hint());
    callBowl(saltBowl, 0.7s, 780);
    // The paprika bowl comes to the same place, 780, so this target serves for it too and
    // callPaprika() leaves it alone.
    dropTarget.setPosition(at(783, 302));
}

// The load shrinks while the heap in the pan grows, both over pourTime, so one seems to turn into
// the other. The heap's timeline is the one that hands on.
void HotDogScreen::sprinkle(Sprite& spoonful, Vec2 lip, std::string_view plist, Sprite& heap, float heapSize)
{
    spoon.sprite.setPosition(byPan(575, 500));
    CallPartical(byPan(lip), plist);
    CallSound("add_powder.mp3");
    drain(spoonful);
    heap.animate().scaleTo(heapSize, pourTime).then(nextItem());
}

/// The spoon and a spice leave, with touch locked. The result is the bowl's timeline.
Timeline& HotDogScreen::clearAway(const Bowl& bowl)
{
    TouchEnable(false);
    spoon.sprite.animate().moveTo(at(1450, 288), 1.3s);
    return bowl.whole.animate().moveTo(at(1450, 288), 1.5s);
}

void HotDogScreen::callPaprika()
{
    step = ScoopingPaprika;
    clearAway(saltBowl);
    callBowl(paprikaBowl, 0.3s, 780);
    // The spoon's exit in clearAway() takes 1.3 s, so a wait of 1.4 s lets it finish before the
    // spoon comes back.
    spoon.sprite.animate().wait(1.4s).moveTo(at(990, 255), 0.9s).then(hint(), unlock());
}
} // namespace hotdog

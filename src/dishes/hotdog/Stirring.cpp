/*
 * Handles the spatula and the frying, first of the onion and later of the spices. tapSpatula()
 * picks the spatula up, and stir() then follows the finger, starting the stage's timer once
 * through cooking and the turning of the oil through swirl. Leaving the onion area rests the pan
 * but lets the timer run on.
 */
#include "dishes/hotdog/HotDogScreen.h"

namespace hotdog
{
void HotDogScreen::callSpatula()
{
    spatula.animate().moveTo(at(850, 314), 1.5s).then(hint());
}

void HotDogScreen::startFrying()
{
    step = AwaitOnionSpatula;
    onionBowl.whole.animate().rotateBy(50, 0.2s).moveTo(at(1450, 288), 1.2s).hide();
    callSpatula();
    // A puff of smoke every 3.5 s, without end, until callDish() stops the pan's animations.
    pan.fryingPan.animate().then(burst(byPan(448, 224), "smoke1.plist")).wait(3.5s).forever();
}

bool HotDogScreen::tapSpatula()
{
    if (pickUp(spatula, AwaitSpiceSpatula, StirringSpices))
    {
        // The onion stage left this true; unless it is cleared, stir() would never call
        // startCooking() for the spices.
        cooking = false;
        swirl = Swirl::Armed;
        onionArea.setPicture("Onion_8_4.png"); // the spices lie in the middle of the pan
        return true;
    }
    return pickUp(spatula, AwaitOnionSpatula, StirringOnion) || pickUp(spatula, AwaitServingSpatula, ChoosingClump);
}

bool HotDogScreen::spatulaReaches(const Node& target, Vec2 finger)
{
    spatula.stopAnimations(); // any slide, which would pull it from under the finger
    return DragAndDrop{spatula, {}, dragProbe, fit(-100, -90), target}.follow(finger);
}

void HotDogScreen::stir(Vec2 finger)
{
    if (!spatulaReaches(onionArea, finger))
    {
        swirl = Swirl::Armed;
        restPan();
        return;
    }
    // Guards the timer: a finger that leaves and returns swirls the pan again but does not start a
    // second countdown.
    if (!cooking)
        startCooking();
    if (swirl == Swirl::Armed)
        swirlPan();
}

void HotDogScreen::startCooking()
{
    cooking = true;
    if (step == StirringOnion)
    {
        animate().wait(1.5s).then(nextItem());
        return;
    }
    // The oil fades as a film of its own, since the sprite that showed it still has to carry the onion.
    pan.panOil.setPicture("Pasta_Pan_oilEmpty.png");
    pan.oilFilm.animate().show().fadeTo(0, 15s);
    Group{pan.panPaprika, pan.panSalt, pan.panGarlic}.animate().fadeTo(0, 15s);
    // The stage hands on after 5 s, with the 15 s fades a third done; callDish() hides those
    // sprites outright.
    animate().wait(5s).then(nextItem());
}

void HotDogScreen::swirlPan()
{
    swirl = Swirl::Turning;
    Group{pan.panOil, pan.oilFilm}.animate().rotateBy(360, step == StirringOnion ? 3s : 2s).forever();
    pan.panOil.animate().scaleTo(fit(0.85, 0.8), 1.1s).scaleTo(fit(0.8, 0.85), 1.1s).scaleTo(fit(0.85), 1.1s).forever();
}

void HotDogScreen::restPan()
{
    const Group oil{pan.panOil, pan.oilFilm};
    // Stopped before the reset, or the endless turning and stretching would go on from the new
    // values.
    oil.stopAnimations();
    oil.setRotation(0);
    pan.panOil.setScale(fit(0.85));
}

void HotDogScreen::brownOnion()
{
    darkenOnion();
    // At the first shade the onion gets another 1.5 s before nextItem(); otherwise the spatula
    // leaves and the garlic comes.
    if (onionShade == 1)
    {
        animate().wait(1.5s).then(nextItem());
        return;
    }
    step = AwaitGarlic;
    restPan();
    spatula.animate().moveTo(at(1450, 314), 1.5s);
    callBowl(garlicBowl, 0.3s, 880).then(hint());
}
} // namespace hotdog

/*
 * Runs the stirring of the mixture in the pan. A tap on the mixture brings out the spoon, and then
 * each finger move that keeps the spoon in the pan adds one to strokeCount, which picks the next
 * picture until the 500th move ends the work. The finished mixture is left in the pan for the
 * shaping stage to pick up.
 */
#include "dishes/burger/BurgerScreen.h"

namespace burger
{
DragAndDrop BurgerScreen::makeStirring()
{
    // The spoon's head is just under the finger, so that it is in the pan wherever the hand points.
    return {.item = stirSpoon,
            .probe = addProbe({.picture = "Pan_items2.png", .scale = 0.3}),
            .probeOffset = fit(0, -30),
            .target = addProbe({.picture = "Pan_items2.png", .at = centred(568, 270), .scale = 0.5})};
}

void BurgerScreen::inviteToStir()
{
    SoundStop();
    CallSound("YoucollectAllItem.mp3");
    step = AwaitStirring;
    hand.showAfterLeg({{400, 280}, {350, 280}, 0.6s}, centred);
}

bool BurgerScreen::tapMixture()
{
    if (!tapped(mixture, AwaitStirring))
        return false;
    CallSound("6_bottom_icon_click.mp3");
    step = Stirring;
    stirSpoon.show();
    bounce(stirSpoon, 0.9, 0.3s).forever();
    ingredients.mixingPan.setPicture("Pan_11.png");
    mixture.setPosition(centred(573, 294));
    return true;
}

void BurgerScreen::stir(Vec2 finger)
{
    // The first move ends the bounce begun in tapMixture(). As that may stop at any size, the
    // normal scale is put back by hand.
    stirSpoon.stopAnimations();
    stirSpoon.setScale(fit());
    // Moves outside the pan change the spoon's picture but are not counted, so progress waits
    // until the spoon returns.
    const bool inPan = stirring.follow(finger);
    stirSpoon.setPicture(inPan ? "burger_screen3_stir1.png" : "burger_screen3_stir.png");
    if (!inPan)
        return;

    // At the 40th move the separate ingredients give way to one turning mixture, and at 130, 280
    // and 400 only its picture changes, while the turning goes on.
    switch (++strokeCount)
    {
    case 40:
        ingredients.hideTheOthers();
        mixture.setPosition(centred(567, 285));
        mixture.setScale(fit(0.92));
        mixture.animate().rotateBy(360, 3s).forever();
        return mixture.setPicture("burger_screen3_beef1.png");
    case 130: return mixture.setPicture("burger_screen3_beef2.png");
    case 280: return mixture.setPicture("burger_screen3_beef3.png");
    case 400: return mixture.setPicture("burger_screen3_beef4.png");
    case 500: return finishStirring();
    default: return;
    }
}

void BurgerScreen::finishStirring()
{
    step = Stirred;
    stirSpoon.hide();
    ingredients.mixingPan.setPicture("Pan_25.png");
    // The turning started at the 40th move never ends by itself and would spoil the fixed angle
    // set below.
    mixture.stopAnimations();
    mixture.setPicture("burger_screen3_beef6.png");
    mixture.setScale(fit(0.85));
    mixture.setPosition(centred(567, 260));
    mixture.setRotation(175);
    CompleteedTask();
}
} // namespace burger

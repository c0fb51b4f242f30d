/*
 * Takes the mixed meat from the pan to the serving dish. The board and the dish slide in, a tap
 * lifts the meat, a drag brings it to the board, thirty taps shape it and a last drag sends it to
 * the dish. Each stage sets step to the value that the next one asks for, so they can only run in
 * order, and both drags go through the same pattyOverBoard.
 */
#include "dishes/burger/BurgerScreen.h"

namespace burger
{
namespace
{
constexpr Vec2 boardPlace{570, 240};

void slideAndScale(Node& thing, Vec2 point, float scale)
{
    thing.animate().show().moveTo(point, 1s).with().scaleTo(scale, 1s);
}
} // namespace

BurgerScreen::Worktop BurgerScreen::makeWorktop()
{
    Sprite& board = add({.picture = "burger_screen4_2.png", .at = centred(1500, 280), .hidden = true});
    Sprite& plate = add({.picture = "burger_screen5_dish.png", .at = centred(1500, 280), .hidden = true});
    Sprite& patty = add({.picture = "burger_screen3_beef6.png", .scale = 0.85, .hidden = true});
    // The drag's target is this small marker at the board's resting place, not the board itself,
    // which starts far off to the right.
    const Sprite& boardMarker = addProbe({.picture = "Pan_items2.png", .at = centred(boardPlace), .scale = 0.2});
    return {board, plate, patty, {.item = patty, .probe = patty, .target = boardMarker}};
}

void BurgerScreen::bringInBoard()
{
    step = BoardArriving;
    mixture.setScale(fit(0.75));
    mixture.animate().moveTo(centred(150, 280), 1s);
    slideAndScale(ingredients.mixingPan, centred(180, 280), fit(0.8));
    slideAndScale(worktop.shapingBoard, centred(boardPlace), fit(0.9));
    slideAndScale(worktop.servingDish, centred(FryingPan::dishPlace), fit(0.65));
    // The wait is as long as the slides above, so the step ends when the pan, board and dish are
    // in place.
    animate().wait(1s).then(finishStep());
}

bool BurgerScreen::tapMeat()
{
    if (!tapped(mixture, AwaitMeat))
        return false;
    CallSound("6_bottom_icon_click.mp3");
    step = MeatToBoard;
    mixture.hide();
    // The patty is a sprite of its own, so it must take over the mixture's exact place for the two
    // to look like one piece of meat.
    worktop.patty.setPosition(mixture.position());
    worktop.patty.show();
    return true;
}

void BurgerScreen::carryMeat(Vec2 finger)
{
    if (!worktop.pattyOverBoard.follow(finger))
        return;
    step = Shaping;
    // stir() counts in the same field and leaves it at 500, so without this reset the cases in
    // tapPatty() would never be met.
    strokeCount = 0;
    worktop.patty.setPosition(centred(boardPlace));
    hand.showAfterLeg({boardPlace - Vec2(100, 0), boardPlace - Vec2(50, 0), 0.6s}, centred);
}

bool BurgerScreen::tapPatty()
{
    Sprite& patty = worktop.patty;
    if (!tapped(patty, Shaping))
        return false;
    CallSound("6_bottom_icon_click.mp3");
    // Most taps are only counted. The picture changes at the 4th, 12th, 19th and 27th, the patty
    // spins from the 12th, and the 30th ends the shaping.
    switch (++strokeCount)
    {
    case 4: patty.setPicture("burger_screen4_1_1.png"); break;
    case 12:
        patty.setPicture("burger_screen4_1_2.png");
        patty.animate().rotateBy(360, 2.5s).forever();
        break;
    case 19: patty.setPicture("burger_screen4_1_3.png"); break;
    case 27: patty.setPicture("burger_screen5_tikki1.png"); break;
    case 30:
        step = PattyToDish;
        // The endless spin has to stop first, or it would turn the patty away from the upright
        // position set next.
        patty.stopAnimations();
        patty.setRotation(0);
        hand.showAfterLeg({boardPlace, FryingPan::dishPlace, 1.2s}, centred);
        break;
    default: break;
    }
    return true;
}

/// Nudging the patty on its board is enough to send it to the dish.
void BurgerScreen::carryPatty(Vec2 finger)
{
    if (!worktop.pattyOverBoard.follow(finger))
        return;
    worktop.patty.setPosition(worktop.servingDish.position());
    step = Shaped;
    CompleteedTask();
}

void BurgerScreen::bringInStove()
{
    playStep(StoveArriving);
    CallSound("FryIt.mp3");
    // The serving dish is left out of this group, so it stays on the screen with the patty on it.
    Group{ingredients.mixingPan, worktop.shapingBoard}.animate().moveTo(centred(-300, 280), 0.5s).hide();
    frying.bringIn();
}
} // namespace burger

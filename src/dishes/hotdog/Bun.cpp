/*
 * Takes the bun from the cutting pad over the grill to the serving dish. HotDogCuttingCall()
 * brings in the pad and waits for the knife; after that, taps play the cut and the turns on the
 * grill, and finishStep() leads through CompleteedTask() to clearPad(), plateBun() and the
 * toppings. The same bun sprite is used throughout and only changes its picture. Both step and
 * fryState decide whether a tap on it counts.
 */
#include "dishes/hotdog/HotDogScreen.h"

namespace hotdog
{
namespace
{

constexpr int lastSide = 4;
} // namespace

HotDogScreen::Bread HotDogScreen::makeBread()
{
    Sprite& grill = add({.picture = "stove_1.png", .at = at(568, 320), .hidden = true});
    addTo(grill, {.picture = "stove_4.png", .at = {227, 153}});
    grill.animate().frames({"stove_2.png", "stove_3.png"}, 0.5s).forever();
    return {.grill = grill,
            .cuttingPad = add({.picture = "HotDog_Cutting_Pad.png", .at = at(1450, 320)}),
            .bun = add({.picture = "New_hotdog_Bun1.png", .at = at(1450, 360)}),
            .knife = add({.picture = "New_Knif.png", .at = at(1450, 320), .rotation = -45}),
            .bunTop = add({.picture = "New_hotdog_Bun1_1.png", .at = at(1450, 360)}),
            .bunFront = add({.picture = "New_Hot_Dog_Down.png", .at = byBun(566, 300), .z = 5, .hidden = true})};
}

// The moves overlap: the pan leaves in the first second, the pad and bun arrive at 1.5s and the
// knife at 2s. Touch is unlocked by the knife because it is the last to arrive.
void HotDogScreen::HotDogCuttingCall()
{
    step = AwaitKnife;
    pan.fryingPan.animate().moveTo(at(-350, 286), 1s);
    pan.gasStove.animate().moveTo(at(-350, 290), 1s);
    bread.cuttingPad.animate().wait(0.5s).moveTo(at(568, 320), 1s);
    Group{bread.bun, bread.bunTop}.animate().wait(0.5s).moveTo(at(568, 360), 1s);
    bread.knife.animate().wait(1s).moveTo(at(968, 320), 1s).then(unlock());
}

bool HotDogScreen::tapKnife()
{
    if (!tapped(bread.knife, AwaitKnife))
        return false;
    playStep(Cutting);
    const std::vector<Vec2> cut =
        layout.isTabletWithSide({768, 1024, 1536, 2048})
            ? at.path({{839, 308}, {630, 316}, {599, 285}, {518, 310}, {440, 262}, {154, 278}})
            : at.path({{839, 278}, {630, 316}, {599, 255}, {518, 280}, {440, 232}, {154, 248}});
    bread.knife.animate().moveThrough(cut, 0.3s).then(unlock(), finishStep());
    return true;
}

void HotDogScreen::clearPad()
{
    step = Toasting;
    bread.bunTop.hide();
    bread.bun.setPicture("New_hotdog_Bun2.png");
    bread.bun.animate().wait(0.5s).moveTo(at(-300, 360), 1s);
    Group{bread.cuttingPad, bread.knife}.animate().wait(0.5s).moveTo(at(-300, 320), 1s).hide();
    // Matches the bun's 0.5s wait and 1s slide, so it changes into the grilled bun only once it
    // has left the pad.
    animate().wait(1.5s).then([this] { BredChange(); });
}

void HotDogScreen::BredChange()
{
    fryState = 1;
    bread.grill.show();
    bread.bun.stopAnimations(); // its slide off the pad ends in this same instant
    bread.bun.setPicture("New_Hot_Dog_Fry1.png");
    bread.bun.setRotation(28);
    bread.bun.setPosition(at(568, 330));
    HandMoveCall();
}

bool HotDogScreen::tapBun()
{
    // The step is already Toasting while the bun slides off the pad, and tapKnife() has unlocked
    // touch by then. fryState stays 0 until BredChange(), which keeps a tap during the slide from
    // turning the bun.
    if (fryState == 0 || !tapped(bread.bun, Toasting))
        return false;
    bread.bun.stopAnimations();
    // Taps at 1, 2 and 3 bring up pictures 2, 3 and 4; the fourth tap finds 4 and ends the
    // toasting.
    if (fryState == lastSide)
    {
        playStep(Toasted);
        animate().then(finishStep());
        return true;
    }
    playStep(Toasting);
    if (fryState == 1)
        bread.bun.animate().then(burst(bread.bun.position(), "smoke1.plist")).wait(2s).forever();
    bread.bun.setPicture(numbered("New_Hot_Dog_Fry", ++fryState));
    bread.bun.animate().wait(1s).then(hint(), unlock());
    return true;
}

void HotDogScreen::plateBun()
{
    step = Plating;
    bread.grill.animate().moveTo(at(-300, 320), 1s).hide();
    servingDish.setScale(fit(2.3));
    servingDish.setPosition(at(1450, 280));
    servingDish.animate().wait(1s).moveTo(byBun(568, 280), 1s);

    // The tilt of 28 from the grill is undone and the picture changed at x = -300, between the
    // slide out and the slide back.
    Timeline& bun = bread.bun.animate().moveTo(at(-300, 350), 1s).rotateTo(0, 0s).setPicture("New_hotdog_Bun3.png");
    bun.moveTo(at(568, 300), 1s).then(finishStep());
    animate().wait(1.1s).then(unlock());
}
} // namespace hotdog

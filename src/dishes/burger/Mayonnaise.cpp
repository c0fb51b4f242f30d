/*
 * Spreads mayonnaise by letting the spoon wipe away a photograph of the bare bun that covers a
 * picture of the spread one. callMayonnaise() brings in the bun, the bowl and the spoon. From then
 * on spoonState leads the way: Waiting on arrival, Empty when tapped, Full after reaching the
 * bowl, and Away when the bun is covered. makeMayonnaise() builds the sprites and helpers that
 * these stages share.
 */
#include "dishes/burger/Veg_CuttingBurger.h"

namespace burger
{
namespace
{
constexpr Marker spots[] = {{{520, 325}}, {{630, 320}}, {{440, 353}}, {{528, 385}}, {{610, 395}}, {{705, 380}},
                            {{770, 335}}, {{730, 265}}, {{615, 255}}, {{508, 268}}, {{435, 290}}};

constexpr Vec2 spoonPlace{182, 270};
constexpr Vec2 bowlPlace{985, 235};
} // namespace

Veg_CuttingBurger::Mayonnaise Veg_CuttingBurger::makeMayonnaise()
{
    Sprite& reveal = add({.picture = "Mayonnaise.png", .at = onBun(569, 369), .hidden = true});
    // The same picture twice: the reveal stands on the screen for the spreading, while this layer
    // is a child of bunBase and goes wherever the bun goes.
    Sprite& layer = addTo(bunBase, {.picture = "Mayonnaise.png", .at = bun.mayonnaiseAt, .hidden = true});
    layer.setScale(bun.mayonnaiseScale);

    Sprite& bowl = add({.picture = "Bowl1.png", .at = at(1500, 370)});
    addTo(bowl, {.picture = "Bowl_Mayonnaise.png", .at = {104, 77}, .scale = 0.95});
    Sprite& bowlFront = add({.picture = "Bowl22.png", .at = at(1500, 370)});
    // Placed where the bowl will come to rest, not at its starting point outside.
    Sprite& bowlProbe = addProbe({.picture = "Dummy_1_1.png", .at = at(985, 238)});
    bowlProbe.setScale(fit(1.5, 1.2));

    Sprite& spoon = add({.picture = "Sauce_Spoon.png", .at = at(-320, 370), .z = 20});
    // Shared by the bowl test and the brush, so that the spoon fills and spreads at the same
    // point.
    const Vec2 spoonTip = fit(-80, -80);
    return {.mayonnaiseReveal = reveal,
            .mayonnaiseLayer = layer,
            .bowl = {bowl, bowlFront},
            .spoon = spoon,
            .spoonToBowl = {.item = spoon,
                            .probe = addProbe({.picture = "Dummy_1_1.png", .scale = 1.1}),
                            .probeOffset = spoonTip,
                            .target = bowlProbe},
            .spreader = {.canvas = canvas,
                         .tool = spoon,
                         .brush = canvas.addBrush("Eat.png", 0.8),
                         .brushOffset = spoonTip,
                         // A bigger box always meets an inner marker first, until it is right off the bun.
                         .probe = addProbe({.picture = "Dummy_1_1.png", .scale = 0.45}),
                         .markers = {*this, {.markers = spots, .place = onBun, .picture = "Eat.png", .scale = 0.85}}}};
}

void Veg_CuttingBurger::callMayonnaise()
{
    callBun();
    mayonnaise.bowl.animate().wait(1.6s).moveTo(at(bowlPlace), 0.9s);
    // Taken any sooner, the spoon would have the bun and the bowl photographed while they slide.
    Timeline& arrival = mayonnaise.spoon.animate().wait(1.6s).moveTo(at(spoonPlace), 0.9s);
    arrival.then([this] { mayonnaise.spoonState = Mayonnaise::Waiting; });

    // The bowl and the spoon arrive after 1.6 + 0.9 = 2.5 s, so the hint comes 1.9 s later, and
    // not at all if the spoon has been taken by then.
    animate().wait(4.4s).then([this] {
        if (mayonnaise.spoonState == Mayonnaise::Waiting)
            hand.show({spoonPlace, bowlPlace, 1.7s});
    });
}

bool Veg_CuttingBurger::tapSpoon()
{
    if (mayonnaise.spoonState != Mayonnaise::Waiting || !tapped(mayonnaise.spoon))
        return false;
    CallSound("Select_Item.mp3");
    step = SpoonInHand;
    mayonnaise.spoonState = Mayonnaise::Empty;
    return true;
}

void Veg_CuttingBurger::fillSpoon(Vec2 finger)
{
    if (!mayonnaise.spoonToBowl.follow(finger))
        return;
    hand.show({bowlPlace, {568, 370}, 0.9s});
    mayonnaise.spoonState = Mayonnaise::Full;
    mayonnaise.spoon.setPicture("Spoon_Mayonnaise.png");
    CaptureStateMayonise();
}

void Veg_CuttingBurger::CaptureStateMayonise()
{
    // The photograph must come before the reveal is shown, or the mayonnaise would be in it and
    // wiping would change nothing. The spoon is left out because it goes on moving above the
    // canvas.
    canvas.CaptureState(Group{background, bunBase} + mayonnaise.bowl + panel.layers);
    mayonnaise.mayonnaiseReveal.show();
}

void Veg_CuttingBurger::spreadMayonnaise(Vec2 finger)
{
    const Spreader::Progress progress = mayonnaise.spreader.stroke(finger);
    if (progress == Spreader::OnTheFood)
        hand.hide();
    else if (progress == Spreader::Covered)
        finishMayonnaise();
}

void Veg_CuttingBurger::finishMayonnaise()
{
    playStep(Spread);
    mayonnaise.spoonState = Mayonnaise::Away;
    // The canvas and the reveal give way to the bun's own layer in one go, so the bun can move
    // from here on without leaving its mayonnaise behind.
    canvas.hide();
    mayonnaise.mayonnaiseReveal.hide();
    mayonnaise.mayonnaiseLayer.show();
    CallPartical(onBun(568, 370), "endPart.plist");
    RandomSound();

    mayonnaise.spoon.animate().wait(2.2s).moveTo(at(1500, 270), 0.9s);
    // The bowl is gone after 2.6 + 0.9 = 3.5 s, later than the spoon at 3.1 s, so it is the one to
    // unlock touch. The panel's delay of 3.6 s falls just after that.
    mayonnaise.bowl.animate().wait(2.6s).moveTo(at(1500, 235), 0.9s).then(unlock());
    panel.unlockNext(3.6s);
}
} // namespace burger

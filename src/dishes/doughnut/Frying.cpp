/*
 * Plays the frying, from the stove sliding in to the stove and pan sliding out. tapFryer matches a
 * tap with step and starts one routine; the routines chain through timeline callbacks and give
 * touch back when their last movement ends. The rings are dropped in one at a time, and the last
 * landing starts the browning, which leads on to the strainer. The smoke and the bubbles outlast
 * the routines that start them, so clearStove has to end both.
 */
#include "dishes/doughnut/DoughnutScreen.h"
#include "engine/ParticleSystem.h"

#include <utility>

namespace doughnut
{
namespace
{
constexpr Vec2 onBurner{360, 350};
constexpr Vec2 panAway{-1000, 350};
constexpr Vec2 stoveAway{-1000, 220};
} // namespace

DoughnutScreen::Fryer DoughnutScreen::makeFryer()
{
    Sprite& stove = add({.picture = "Stove.png", .at = place(stoveAway), .scale = 1.1});
    Sprite& strainer = add({.picture = "New_Tool1.png", .at = place(1800, 545), .z = 10});
    strainer.setAnchor({0.9, 0.9}); // the end of its handle
    // The switch area is a node of its own at the stove's resting place, so it does not slide in
    // with the stove. Step decides whether a tap on it lights the stove or puts it out.
    return {.stoveSwitchArea = addProbe({.picture = "Dummy_1_1.png", .at = place(532, 150), .scale = 1.9, .z = 10}),
            .stove = {.body = stove,
                      .flame = addTo(stove, {.picture = "Stove3.png", .at = {120, 110}, .scale = 0.85, .hidden = true}),
                      .knob = addTo(stove, {.picture = "Stove1_Bt.png", .at = {280, 42}})},
            .panBack = add({.picture = "Pan_1.png", .at = place(panAway)}),
            .panOil = add({.picture = "Pam_Oil.png", .at = place(panAway), .scale = 0, .z = 4, .opacity = 150}),
            .panFront = add({.picture = "Pan_2.png", .at = place(panAway), .z = 5}),
            .bubbles = add({.picture = "bubbles0.png", .at = place(onBurner), .scale = 0.7, .z = 6, .opacity = 0}),
            .oil = {*this, place(1500, 245), 10},
            .drainDish = add({.picture = "burger_screen5_dish.png", .at = place(1500, 250), .scale = 0.8, .z = 1}),
            .strainer = strainer};
}

void DoughnutScreen::StoveShow()
{
    step = AwaitStoveOn;
    fryer.stove.body.animate().moveTo(place(400, 220), 1s).then([this] {
        if (step == AwaitStoveOn) // a quick child has lit it on its way in
            HandMoveCall();
    });
}

bool DoughnutScreen::tapFryer()
{
    if (accept(fryer.stoveSwitchArea, AwaitStoveOn, AwaitOil))
        lightStove();
    else if (accept(fryer.oil.body, AwaitOil, Frying))
        pourOil();
    else if (Ring* ring = takeRing(Frying, Ring::Raw, Ring::Fried))
        dropInOil(*ring);
    else if (accept(fryer.strainer, AwaitStrainer, AwaitStoveOff))
        scoop();
    else if (accept(fryer.stoveSwitchArea, AwaitStoveOff, Coating))
        clearStove();
    else
        return false;
    return true;
}

void DoughnutScreen::lightStove()
{
    fryer.stove.light(180, 0.3s);
    // The pan arrives after 0.5 + 1 = 1.5 s, just as the oil sets out; touch comes back when the
    // oil stands still at 2.5 s.
    fryer.pan.animate().wait(0.5s).moveTo(place(onBurner), 1s);
    fryer.oil.body.animate().wait(1.5s).moveTo(place(705, 245), 1s).then(hint(), unlock());
}

void DoughnutScreen::pourOil()
{
    fryer.oil.body.animate().moveTo(place(482, 523), 0.5s).rotateTo(-60, 0.2s);
    // The cruet needs 0.5 + 0.2 = 0.7 s to arrive and tilt, so the stream and the oil in the pan
    // wait that long. The oil was made at scale 0 and is full size at 0.7 + 2.5 = 3.2 s.
    fryer.oil.stream.animate().wait(0.7s).show();
    animate().wait(0.2s).then(sound("add_water.mp3")).wait(1.5s).then(sound("add_water.mp3"));
    fryer.panOil.animate().wait(0.7s).scaleTo(fit(), 2.5s).then([this] { OilBottolReset(); });
}

void DoughnutScreen::OilBottolReset()
{
    fryer.oil.stream.hide();
    Timeline& putDown = fryer.oil.body.animate().rotateTo(0, 0.2s).moveTo(place(705, 245), 0.5s);
    putDown.moveTo(place(1500, 245), 1s).then(hint(), unlock());
}

void DoughnutScreen::dropInOil(Ring& ring)
{
    ring.sprite.setZ(4); // over the oil until it lands
    Timeline& leap = ring.sprite.animate().jumpTo(place(ring.way.inPan), ring.way.leap, 1s);
    // The callback keeps a reference to the ring, so the rings vector must not be resized during
    // the leap.
    leap.with().scaleTo(fit(0.7), 1s).then([this, &ring] { ChngPuriOrder(ring); });
}

void DoughnutScreen::ChngPuriOrder(Ring& ring)
{
    // At 3 the ring lies under the oil at 4 and the pan's front at 5.
    ring.sprite.setZ(3);
    if (!fryer.smoke)
        startSmoke();
    // A ring counts as Fried from its tap, so the fourth landing finds the whole set Fried. Until
    // then touch is given back for the next ring.
    if (allRingsAre(Ring::Fried))
        FryPuri();
    else
        TouchEnable(true);
}

void DoughnutScreen::startSmoke()
{
    auto smoke = engine::ParticleSystem::load("smoke1.plist");
    // If the particles fail to load, the frying goes on without smoke; the pointer stays null, and
    // the next landing tries again.
    if (!smoke)
        return;
    smoke->setPosition(place(onBurner));
    smoke->setScale(fit());
    fryer.smoke = &addChild(std::move(smoke), 5);
}

void DoughnutScreen::FryPuri()
{
    fryer.bubbles.animate().frames({"bubbles1.png", "bubbles0.png"}, 0.2s).forever();
    fryer.bubbles.animate().fadeTo(255, 1s);
    allRings().setZ(3); // in their own order, whichever went in first
    const std::vector<std::string> browning{"Doughnut_Fry2.png", "Doughnut_Fry3.png", "Doughnut_Fry4.png"};
    allRings().animate().wait(2s).frames(browning, 1s).then([this] { DishShow(); });
}

void DoughnutScreen::DishShow()
{
    step = AwaitStrainer;
    fryer.strainer.animate().moveTo(place(1075, 545), 1s);
    fryer.drainDish.animate().moveTo(place(850, 250), 1s).then(hint(), unlock());
}

void DoughnutScreen::scoop()
{
    fryer.strainer.animate().moveTo(place(515, 499), 1s).rotateTo(-20, 0.2s).then([this] { ChngZaro(); });
}

/// The full strainer has the doughnuts painted on it, while the real ones wait unseen on the dish.
void DoughnutScreen::ChngZaro()
{
    for (const Ring& ring : rings)
    {
        // The rings are moved unseen, and go from the 0.7 they had in the pan back to full size.
        ring.sprite.hide();
        ring.sprite.setScale(fit());
        ring.sprite.setPosition(place(ring.way.onDish));
    }
    fryer.strainer.setPicture("New_ToolFull.png");
    Timeline& carry = fryer.strainer.animate().rotateTo(0, 0.2s).moveTo(place(1000, 400), 1s);
    carry.setPicture("New_Tool1.png").rotateTo(-20, 0.1s).then([this] { allRings().show(); });
    carry.moveTo(place(1800, 400), 1s).then(hint(), unlock());
}

void DoughnutScreen::clearStove()
{
    fryer.stove.putOut();
    // The exchange clears the pointer as the node is removed, so no stale pointer stays behind.
    if (fryer.smoke)
        std::exchange(fryer.smoke, nullptr)->remove();
    // The two frames repeat forever, so they have to be stopped by hand.
    fryer.bubbles.stopAnimations();
    fryer.bubbles.hide();
    fryer.stove.body.animate().wait(0.5s).moveTo(place(stoveAway), 1s);
    fryer.pan.animate().wait(0.5s).moveTo(place(panAway), 1s).then([this] { ShoePlate(); });
}
} // namespace doughnut

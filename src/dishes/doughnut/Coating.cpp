/*
 * Sugars the fried rings and lays out the meal. ShoePlate brings in the bowl and the plate and
 * unlocks touch; a tap then sends one fried ring into the sugar, through a turn in mid-air and on
 * to the plate. Each landing calls DoughnutCmplt, which goes on to eating only when all the rings
 * are coated. describeMeal supplies the sprites and bite markers for that.
 */
#include "dishes/doughnut/DoughnutScreen.h"

namespace doughnut
{
namespace
{
constexpr Vec2 inSugar{579, 260};
constexpr float hop = 150;

constexpr Marker biteMarkers[] = {{{400, 300}}, {{472, 318}}, {{560, 336}}, {{631, 322}},
                                  {{687, 306}}, {{648, 258}}, {{579, 270}}};
} // namespace

DoughnutScreen::Sugaring DoughnutScreen::makeSugaring()
{
    Sprite& plate = add({.picture = "burger_screen7_Plet.png", .at = place(-1000, 225), .z = 1});
    plate.setScale(fit(0.65, 0.9));
    Sprite& bowlBack = add({.picture = "Doughnut_Bowl1.png", .at = place(-570, 250), .z = 1});
    addTo(bowlBack, {.picture = "Castorsugar.png", .at = {116, 85}, .z = 1});
    return {.servingPlate = plate,
            .sugarBowl = {bowlBack, add({.picture = "Doughnut_Bowl2.png", .at = place(-570, 250), .z = 2})}};
}

void DoughnutScreen::ShoePlate()
{
    // The rings are not moved by their dish, so they get the same 0.3s as it does and seem to
    // travel with it.
    for (const Ring& ring : rings)
        ring.sprite.animate().moveTo(place(ring.way.onDish + Vec2(50, 0)), 0.3s);
    fryer.drainDish.animate().moveTo(place(900, 250), 0.3s);
    sugaring.sugarBowl.animate().moveTo(place(573, 250), 1s);
    sugaring.servingPlate.animate().moveTo(place(250, 225), 1s).then(hint(), unlock());
}

bool DoughnutScreen::tapFriedRing()
{
    Ring* ring = takeRing(Coating, Ring::Fried, Ring::Coated);
    if (!ring)
        return false;
    ring->sprite.setPicture("Doughnut_Fry5.png");
    // The lambda keeps the pointer until the hop lands, so the ring must stay where it is in
    // memory until then.
    ring->sprite.animate().jumpTo(place(inSugar), hop, 0.5s).then([this, ring] { FlipPuri(*ring); });
    return true;
}

/// The doughnut turns over in mid-air, and gets its sugar while it is seen edge-on.
void DoughnutScreen::FlipPuri(Ring& ring)
{
    ring.sprite.setZ(7);
    // The turn takes 0.5s to narrow and 0.5s to widen, which fits the 1s hop on the other
    // timeline.
    ring.sprite.animate().scaleTo(fit(0, 1), 0.5s).setPicture("Doughnut_Fry5_1.png").scaleTo(fit(), 0.5s);
    Timeline& hops = ring.sprite.animate().jumpTo(place(inSugar), hop, 1s).jumpTo(place(ring.way.onPlate), hop, 0.5s);
    hops.then(unlock(), [this] { DoughnutCmplt(); });
}

void DoughnutScreen::DoughnutCmplt()
{
    if (!allRingsAre(Ring::Coated))
        return;
    step = Eating;
    allRings().setZ(7); // as they will lie on the canvas, whichever was coated first
    sugaring.servingPlate.animate().moveTo(place(550, 275), 0.5s);
    for (const Ring& ring : rings)
        ring.sprite.animate().moveTo(place(ring.way.served), 0.5s);
    sugaring.sugarBowl.animate().moveTo(place(1673, 250), 1s);
    // This is the longest of the timelines, 1 + 0.5 = 1.5s, so the instruction comes when plate,
    // rings and sugar bowl are at rest.
    fryer.drainDish.animate().moveTo(place(1900, 250), 1s).wait(0.5s).then(instruct());
}

Meal DoughnutScreen::describeMeal()
{
    // The layers are the plate and then the rings, while the food is the rings alone.
    Group layers{sugaring.servingPlate};
    for (const Ring& ring : rings)
        layers.add(ring.sprite);
    return {.plate = allRings(),
            .layers = layers,
            .food = allRings(),
            .markers = {.markers = biteMarkers,
                        .place = place,
                        .picture = "Eat.png",
                        .scale = 0.85,
                        .marking = Marking::FirstMetStillUnmarked},
            .eatStep = Eating,
            .finishedStep = Eating,
            .buttonStop = {568, 380}};
}
} // namespace doughnut

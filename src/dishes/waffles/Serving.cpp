/*
 * Serves the waffles: the plate slides in, the child taps the syrup bottle once, and both waffles
 * are topped in turn before the eating starts. tapTopping() pours over the first waffle, and
 * CompleteedTask() calls topSecondWaffle() when that pour has finished. Both use pourOver(), which
 * gives them the same timing. describeMeal() hands the plate, the waffles and the bite markers to
 * the eating part.
 */
#include "dishes/waffles/Waffles_Screen.h"

namespace waffles
{
namespace
{
// The screen's hand is at z 51, one above the plate and the waffles.
constexpr int plateZ = 50;

// Design points spread over the two waffles; describeMeal() maps them with the same place as the
// waffles, so moving a waffle means moving its markers.
constexpr Marker biteMarkers[] = {
    {{450.193, 308.019}}, {{486.133, 323.993}}, {{530.061, 345.957}}, {{484.137, 304.026}},
    {{520.077, 308.019}}, {{560.012, 325.990}}, {{532.058, 290.049}}, {{560.012, 298.036}},
    {{597.949, 314.010}}, {{544.038, 260.098}}, {{591.959, 284.059}}, {.point = {639.880, 294.042}, .scale = 1.25},
    {{599.946, 262.095}}, {{641.877, 266.089}}, {{685.805, 272.079}}, {.point = {635.887, 238.135}, .scale = 1.25},
    {{665.837, 248.118}}, {{705.772, 260.098}}};
} // namespace

Waffles_Screen::Table Waffles_Screen::makeTable()
{
    const auto waffleAt = [this](Vec2 point) {
        return Waffle{
            add({.picture = "Waffles_Finel.png", .at = place(point), .scale = 0.85, .z = plateZ, .hidden = true})};
    };
    return {.plate = add({.picture = "F_Dish.png", .at = station.wings(-300, 280), .z = plateZ}),
            .first = waffleAt({518, 310}),
            .second = waffleAt({618, 265})};
}

void Waffles_Screen::plateWaffles()
{
    iron.body.hide();
    table.waffles.show();
    table.plate.animate().moveTo(place(568, 280), 0.8s);
    syrupBottle.body.setPicture("Syrup2.png");
    syrupBottle.body.animate().moveTo(place(968, 280), 0.8s);
    // The step is AwaitTopping already, set when the iron was opened, and the prompt row for it
    // keeps it there.
    HandMoveCall();
}

bool Waffles_Screen::tapTopping()
{
    if (!station.accept(syrupBottle.body, AwaitTopping, ToppingFirst))
        return false;
    // Lifts the bottle well above plateZ, so that it is drawn over the waffles while it pours.
    syrupBottle.body.setZ(555);
    pourOver(table.first, {613, 605}).then(finishStep());
    return true;
}

Timeline& Waffles_Screen::pourOver(const Waffle& waffle, Vec2 point)
{
    // The times run from the start of the tip. The caller gets the timeline and decides what comes
    // next: the first pour just ends the step, the second also puts the bottle away.
    return station.tip(syrupBottle, waffle.syrup,
                       {.tilt = {point, -100, "Syrup1.png"},
                        .size = 1.3f,
                        .growFor = 1.5s,
                        .firstSplash = 0.25s,
                        .secondSplash = 1.05s,
                        .stop = 2.15s});
}

void Waffles_Screen::topSecondWaffle()
{
    // Takes the place of accept(), because this pour follows from the first one and not from a
    // tap.
    playStep(ToppingSecond);
    CallSound("choose.mp3");
    station.putAway(pourOver(table.second, {715, 563}), batter::left).then(finishStep());
}

Meal Waffles_Screen::describeMeal()
{
    // The callback holds a pointer to this screen, so the meal must not be used after the screen
    // is gone.
    return {.plate = table.plate,
            .layers = {table.plate, table.first.sprite, table.second.sprite},
            .food = table.waffles,
            .markers = {.markers = biteMarkers,
                        .place = place,
                        .picture = "Eat.png",
                        .scale = 0.4,
                        .marking = Marking::EveryMarkerMet},
            .biteScale = 0.3,
            .eatStep = Eating,
            .finishedStep = Eaten,
            .buttonZ = 2001,
            .onServedAgain = [this] { menu.MenuAnimation(); }};
}
} // namespace waffles

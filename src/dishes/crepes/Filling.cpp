/*
 * Plates the crepe, fills it twice and folds it twice. plateCrepe brings in the plate and the
 * first filling, tapFilling tips the bowl, and once the chocolate is on, CompleteedTask sends the
 * same bowl back with strawberries. tapCrepe then makes the folds and opens the eating.
 */
#include "dishes/crepes/Crepes_Screen.h"

namespace crepes
{
namespace
{
constexpr batter::Side besidePlate{.away = {-200, 200}, .stand = {200, 200}};
}

Crepes_Screen::Table Crepes_Screen::makeTable()
{
    return {.plate = add({.picture = "F_Dish.png", .at = station.wings(-300, 300)}),
            .finishedCrepe = add({.picture = "Dish_Finel.png", .at = place(568, 300), .z = 1, .hidden = true}),
            .bowlBack = station.addWaiting("CrpBowl1.png", besidePlate),
            .bowlFront = station.addWaiting("CrpBowl1_1.png", besidePlate)};
}

void Crepes_Screen::plateCrepe()
{
    // The crepe comes here from the cover and not through CompleteedTask, which would have turned
    // touches on.
    TouchEnable(true);
    table.plate.animate().moveTo(place(568, 300), 0.7s);
    callFilling("Bowl_Crepes_2.png");
}

void Crepes_Screen::callFilling(std::string_view picture)
{
    table.fillingInBowl.setPicture(picture);
    // tipFilling shrank the filling to nothing, so it needs its size back before the bowl returns.
    table.fillingInBowl.setScale(1);
    table.fillingBowl.animate().wait(0.5s).moveTo(place(besidePlate.stand), 0.7s).then(hint());
}

bool Crepes_Screen::tapFilling()
{
    if (station.accept(table.bowlBack, AwaitChocolate, AddingChocolate))
        tipFilling(table.chocolate).then(finishStep());
    else if (station.accept(table.bowlBack, AwaitStrawberries, AwaitFirstFold))
    {
        TouchEnable(true); // an eager child may fold at once
        tipFilling(table.strawberries).then(hint());
    }
    else
        return false;
    return true;
}

Timeline& Crepes_Screen::tipFilling(Sprite& onCrepe)
{
    // The falling piece copies whatever the bowl holds now, so one method serves both fillings. It
    // shows at 0.65s, just after the bowl has tilted at 0.45s + 0.15s = 0.6s, and lands at 1.25s,
    // when the filling on the crepe begins to grow. A change to one of these times needs the
    // others changed too.
    Sprite& falling =
        add({.picture = table.fillingInBowl.picture(), .at = place(435, 347), .scale = 0.9, .hidden = true});
    Timeline& fall = falling.animate().wait(0.65s).show().jumpTo(place(560, 270), fit(150), 0.6s);
    fall.then(sound("btn_click.mp3"), station.sparkle()).remove();
    table.fillingInBowl.animate().wait(0.65s).scaleTo(0, 0.2s);
    onCrepe.animate().wait(1.25s).scaleTo(0.7f, 0.2s);

    Timeline& tipping = table.fillingBowl.animate().moveTo(place(405, 390), 0.45s).rotateTo(70, 0.15s).wait(0.85s);
    tipping.rotateTo(0, 0.15s).moveTo(place(besidePlate.stand), 0.45s);
    // This is the bowl's timeline, so whatever the caller appends starts after 2.5s, when the bowl
    // is gone.
    return tipping.moveTo(station.wings(besidePlate.away), 0.45s);
}

bool Crepes_Screen::tapCrepe()
{
    if (tapped(table.crepe, AwaitFirstFold))
    {
        step = AwaitSecondFold;
        // The next picture shows the crepe folded, so the loose fillings must go, even if the
        // strawberries are still growing.
        Group{table.chocolate, table.strawberries}.hide();
        table.crepe.setPicture("Crepes_4.png");
    }
    else if (tapped(table.crepe, AwaitSecondFold))
    {
        // Set before the sparkle and the pause of 1s, so a third tap cannot fold again.
        step = Eating;
        hand.hide();
        table.crepe.hide();
        table.finishedCrepe.show();
        animate().then(station.sparkle()).wait(1s).then(instruct());
    }
    else
        return false;
    CallSound("choose.mp3");
    return true;
}
} // namespace crepes

#pragma once

#include "dishes/stations/DoughStation.h"
#include "kit/DragAndDrop.h"

#include <array>

/// What the dough looks like on the table.
struct RollingPictures
{
    std::string_view lump;
    std::array<std::string_view, 3> flatter;
    bool landsInMiddle = false; ///< or else it stays where it was dropped until the first stroke
};

/// After mixing: a spoon flours the table, and the child carries the dough there and rolls it flat.
class RollingTable : Station
{
public:
    RollingTable(DishScreen& owner, DoughStation& doughStation, const RollingPictures& look) :
        Station(owner), station(doughStation), pictures(look)
    {
    }

    /// The bowl makes way while the table is floured, and comes back for the dough to be taken.
    void flourTheTable();

    /// True if the screen's present tap picked up the dough or the pin.
    bool tap();

    /// Takes a move of the finger at any step. True if it was the last stroke of the pin: the step is then Rolled,
    /// the table is gone, and CompleteedTask() runs when the pin has left, unless the dish has gone on by then.
    bool drag(Vec2 finger);

private:
    void offerDough();
    void dropDough();
    bool roll(Vec2 finger);
    void finish();

    DoughStation& station;
    RollingPictures pictures;
    Sprite& dough = station.flourHeap;
    Sprite& flourSpoon = add({.picture = "Sauce_Spoon.png", .at = at(1500, 500)});
    Sprite& spoonFlour = addTo(flourSpoon, {.picture = "Flour_Spoon.png", .at = {45, 52}});
    Sprite& rollingPin = add({.picture = "Rolling.png", .at = at(1500, 500), .z = 10});
    Sprite& targetBox = addProbe({.picture = "icon_meat3.png", .at = at(566, 280), .scale = 1.4});
    Sprite& dragBox = addProbe({.picture = "Meat_Afterbake_1.png", .at = at(720, 390)});
    StrokeCounter strokes{screen.hand};
};

#pragma once

#include "dishes/stations/BatterStation.h"

/// The spoon that carries batter from the bowl to the crepes' pan or the waffle iron.
class BatterSpoon : Station
{
public:
    /// Points are design points.
    struct Trip
    {
        Vec2 overBowl;
        Vec2 overTarget;
        float leftInBowl; ///< the batter's scale afterwards
        float dip = 30;   ///< how far below the spoon's hollow the spoonful starts
    };

    BatterSpoon(DishScreen& owner, const BatterStation& station);

    /// The spoon slides to a design point, and the screen shows its hint.
    void bringIn(Vec2 point);

    /// Takes a spoonful of the batter, and makes the puddle of it; `landed` then runs, with the spoon still tipped.
    /// The result is the spoon's timeline, for what follows.
    Timeline& carry(
        Sprite& batter, Sprite& puddle, const Trip& trip, Callback landed = [] {});

    Sprite& sprite;

private:
    Mapping place;
    Sprite& spoonful = addTo(sprite, {.picture = "Spoon_B2.png", .scale = 0});
};

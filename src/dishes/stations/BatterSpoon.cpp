/*
 * Moves a spoon between bowl and target, while separate timelines for the spoonful, the batter and
 * the puddle keep pace with it by their waits alone.
 */
#include "dishes/stations/BatterSpoon.h"

namespace
{
constexpr Vec2 inSpoon{182, 83};
constexpr Vec2 atLip{182, 53};
} // namespace

BatterSpoon::BatterSpoon(DishScreen& owner, const BatterStation& station) :
    Station(owner), sprite(add({.picture = "Spoon_B.png", .at = station.wings(1315, 185)})), place(station.place)
{
}

void BatterSpoon::bringIn(Vec2 point)
{
    sprite.animate().moveTo(place(point), 0.45s).then(hint());
}

Timeline& BatterSpoon::carry(Sprite& batter, Sprite& puddle, const Trip& trip, Callback landed)
{
    Timeline& carrying = sprite.animate();
    for (const Vec2 point : {trip.overBowl, trip.overTarget})
        carrying.moveTo(place(point), 0.65s).rotateTo(60, 0.25s).wait(0.25s).rotateTo(0, 0.25s);

    spoonful.setPosition(inSpoon - Vec2(0, trip.dip));
    // The spoon spends 1.4s at each point and is fully tipped at 0.9s and 2.3s, which is when the
    // spoonful rises into it and runs off its lip.
    Timeline& filling = spoonful.animate().wait(0.9s).moveTo(inSpoon, 0.25s).with().scaleTo(1, 0.25s);
    filling.wait(1.15s).moveTo(atLip, 0.25s).with().scaleTo(0, 0.25s);
    batter.animate().wait(1.15s).scaleTo(trip.leftInBowl, 0.25s);
    puddle.animate().wait(2.05s).scaleTo(1, 0.25s).then(std::move(landed));
    return carrying;
}

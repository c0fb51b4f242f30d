#include "dishes/cake/CakeScreen.h"

namespace cake
{
namespace
{
// The top must be eaten; the foot of the cake and a figure on it need not be.
constexpr Marker cakeBiteMarkers[] = {{{707, 387}}, {{661, 435}}, {{587, 461}}, {{490, 449}}, {{416, 419}},
                                      {{717, 312}}, {{651, 365}}, {{572, 395}}, {{486, 337}}};
} // namespace

Meal CakeScreen::describeMeal()
{
    // The cake's own box, and enough above it to hold the tallest figure.
    Sprite& withinReach = addProbe({.picture = "Cream1.png", .at = onStand(562, 380)});
    withinReach.setScale(fit(1, 300.0 / 260));
    return {.plate = withinReach,
            .layers = {pan.cakePan, finishedCake},
            .food = finishedCake,
            .markers = {.markers = cakeBiteMarkers, .place = onStand, .picture = "Eat.png", .scale = 0.85},
            .eatStep = Eating,
            .finishedStep = Eaten};
}
} // namespace cake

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
    // The markers overlap so much that an eaten one could shield its neighbour until no cake was left to bite.
    return {.plate = {finishedCake, decorations.decoOverlay},
            .layers = {pan.cakePan, finishedCake},
            .food = finishedCake,
            .markers = {.markers = cakeBiteMarkers,
                        .place = onStand,
                        .picture = "Eat.png",
                        .scale = 0.85,
                        .marking = Marking::FirstMetStillUnmarked},
            .eatStep = Eating,
            .finishedStep = Eaten};
}
} // namespace cake

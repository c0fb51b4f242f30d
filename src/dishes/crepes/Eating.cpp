/*
 * Describes the finished crepe as a meal: what is eaten, where the bites are marked, and which
 * steps begin and end it.
 */
#include "dishes/crepes/Crepes_Screen.h"

namespace crepes
{
namespace
{
// The points are in the same coordinates as the crepe's own place, (568, 300), so they must move
// along if it does.
constexpr Marker biteMarkers[] = {{{504, 357}}, {{554, 347}}, {{593, 343}}, {{631, 337}},
                                  {{506, 318}}, {{550, 312}}, {{589, 308}}, {{629, 296}},
                                  {{653, 286}}, {{645, 254}}, {{607, 264}}, {.point = {540, 302}, .scale = 1.25},
                                  {{506, 310}}};
}

Meal Crepes_Screen::describeMeal()
{
    return {.plate = table.finishedCrepe,
            .layers = {table.plate, table.finishedCrepe},
            .food = table.finishedCrepe,
            .markers = {.markers = biteMarkers,
                        .place = place,
                        .picture = "Eat.png",
                        .scale = 0.4,
                        .marking = Marking::EveryMarkerMet},
            .biteScale = 0.4,
            .eatStep = Eating,
            .finishedStep = Eaten,
            .buttonZ = 2001};
}
} // namespace crepes

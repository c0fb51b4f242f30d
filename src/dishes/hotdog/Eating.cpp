/*
 * Describes the finished hot dog to the eating stage: which sprites make it up, where it can be
 * bitten, and which steps begin and end the meal.
 */
#include "dishes/hotdog/HotDogScreen.h"

namespace hotdog
{
namespace
{
// Clockwise round the bun from its upper left. The middle and the lower left corner need not be eaten.
constexpr Marker biteMarkers[] = {{{378, 343}},
                                  {{452, 369}},
                                  {{536, 365}},
                                  {{623, 361}},
                                  {{709, 355}},
                                  {{753, 292}},
                                  {{729, 222}},
                                  {{671, 288}},
                                  {{643, 198}},
                                  {{591, 288}, Marker::Optional},
                                  {{554, 216}},
                                  {{476, 190}},
                                  {{510, 298}, Marker::Optional},
                                  {{444, 266}, Marker::Optional},
                                  {{366, 266}, Marker::Optional},
                                  {{402, 198}, Marker::Optional}};
} // namespace

// Runs in the initialiser of eating, so servingDish, bread and byBun must stay declared above that
// member.
Meal HotDogScreen::describeMeal()
{
    // The dish is among the layers but not in the food. The markers are mapped through byBun, so
    // they keep their distance from the bun on every shape of window. Eleven of the sixteen must
    // be eaten.
    return {.plate = bread.bun,
            .layers = {servingDish, bread.bun, bread.bunFront},
            .food = {bread.bun, bread.bunFront},
            .markers = {.markers = biteMarkers, .place = byBun, .picture = "Eat.png", .scale = 0.85},
            .biteScale = 0.85,
            .eatStep = Eating,
            .finishedStep = Eaten};
}
} // namespace hotdog

#include "dishes/pizza/PizzaScreen.h"

namespace pizza
{
namespace
{
// The ring round the crust must be eaten; the middle need not be.
constexpr Marker pizzaBiteMarkers[] = {{{458, 327}},
                                       {{504, 385}},
                                       {{587, 389}},
                                       {{663, 359}},
                                       {{707, 296}},
                                       {{661, 242}},
                                       {{585, 218}},
                                       {{512, 216}},
                                       {{428, 244}},
                                       {{392, 314}, Marker::Optional},
                                       {{554, 339}, Marker::Optional},
                                       {{625, 319}, Marker::Optional},
                                       {{589, 286}, Marker::Optional},
                                       {{530, 268}, Marker::Optional},
                                       {{462, 274}, Marker::Optional},
                                       {{510, 329}, Marker::Optional}};
} // namespace

Meal PizzaScreen::describeMeal()
{
    return {.plate = pie.pizzaPanTop,
            .layers = pie.layers,
            .food = pie.pizzaSurface,
            // Only the first marker under a bite counts, and the ring's markers lie little more than a bite apart.
            // Any larger than this, and a bite on one would always meet its neighbour first and never mark it.
            .markers = {.markers = pizzaBiteMarkers, .place = centred, .picture = "Eat.png", .scale = 0.45},
            .eatStep = Eating,
            .finishedStep = Eaten};
}

void PizzaScreen::inviteToEat()
{
    pie.layers.stackFrom(canvas.z() - 1); // bites show the pan's base, so it must lie under the canvas
    popup.show({.text = "Tap to Eat...", .close = Instruction::Close::Delayed}, eating.serving());
}
} // namespace pizza

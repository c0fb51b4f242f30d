/*
 * Closes the burger and hands it over for eating. closeBurger() lowers the lid and then calls
 * InstructionCall_Last(), which shrinks the burger onto a dish and shows a popup that is given
 * eating.serving(). describeMeal() supplies the sprites, markers and steps for the meal.
 */
#include "dishes/burger/Veg_CuttingBurger.h"

namespace burger
{
namespace
{
// Eighteen points, placed through onBun. The first and the last are optional, which leaves sixteen
// that are not.
constexpr Marker burgerBiteMarkers[] = {{{452, 425}, Marker::Optional},
                                        {{520, 463}},
                                        {{597, 477}},
                                        {{680, 447}},
                                        {{715, 365}},
                                        {{623, 395}},
                                        {{544, 405}},
                                        {{452, 339}},
                                        {{528, 347}},
                                        {{617, 329}},
                                        {{697, 294}},
                                        {{639, 256}},
                                        {{695, 218}},
                                        {{597, 188}},
                                        {{554, 262}},
                                        {{444, 286}},
                                        {{458, 226}},
                                        {{526, 204}, Marker::Optional}};
} // namespace

Meal Veg_CuttingBurger::describeMeal()
{
    // The markers overlap so much that an eaten one could shield its neighbour until no burger was left to bite.
    return {.plate = {bunLid, bunBase},
            .layers = {dish, bunBase, bunLid},
            .food = {bunBase, bunLid},
            .markers = {.markers = burgerBiteMarkers,
                        .place = onBun,
                        .picture = "Eat.png",
                        .scale = 0.85,
                        .marking = Marking::FirstMetStillUnmarked},
            .biteScale = 0.8,
            .eatStep = Dressed,
            .finishedStep = Dressed};
}

// The next stage starts after 5.3 + 1.1 + 0.5 = 6.9 s.
void Veg_CuttingBurger::closeBurger()
{
    step = Dressed;
    CallSound("NowReadyyourSandwich.mp3");
    panel.layers.hide();
    Timeline& closing = bunLid.animate().wait(5.3s).show().moveTo(onBun(575, 475), 1.1s);
    closing.wait(0.5s).then([this] { InstructionCall_Last(); });
}

void Veg_CuttingBurger::InstructionCall_Last()
{
    dish.animate().wait(1s).show().moveTo(onBun(568, 270), 0.5s);
    // Layers added as children of bunBase, such as the mayonnaise, shrink and move along with it.
    // The lid is separate, so it needs the same scale and timing, and its target lies 410 - 336 =
    // 74 higher.
    bunBase.animate().wait(1s).scaleTo(fit(0.75), 0.2s).moveTo(onBun(550, 336), 0.5s);
    bunLid.animate().wait(1s).scaleTo(fit(0.75), 0.2s).moveTo(onBun(558, 410), 0.5s);
    popup.show({.text = "Tap to Eat..."}, eating.serving());
}
} // namespace burger

/*
 * Carries the sandwich from the last pushed stick to the plate: the knife cuts, the whole sandwich
 * gives way to two halves that part, and a second, smaller pair is laid out to be eaten. Each
 * stage is started by the end of the one before it, CallCutting_Sandwish to partHalves to
 * layTable, with no tap needed between them. The meal itself is described earlier, while the
 * screen is being built.
 */
#include "dishes/sandwich/Veg_Cutting.h"

namespace sandwich
{
namespace
{
constexpr Marker biteMarkers[] = {{{452, 226}}, {{468, 290}},
                                  {{478, 353}}, {{516, 405}},
                                  {{591, 401}}, {{564, 343}},
                                  {{546, 284}}, {{528, 200}},
                                  {{607, 202}}, {{689, 200}, Marker::Optional},
                                  {{623, 264}}, {{695, 274}},
                                  {{637, 321}}, {{687, 359}, Marker::Optional}};
} // namespace

Veg_Cutting::Halves Veg_Cutting::makeHalves(Vec2 left, Vec2 right, double scale, int z)
{
    return {.left = add({.picture = "Cut2_1.png", .at = byBread(left), .scale = scale, .z = z, .hidden = true}),
            .right = add({.picture = "Cut1_1.png", .at = byBread(right), .scale = scale, .z = z, .hidden = true})};
}

void Veg_Cutting::CallCutting_Sandwish()
{
    hideStickMarker();
    hand.hide();
    // The strokes add up to 0.7 + 2 + 0.1 + 1 = 3.8 seconds before the halves part.
    Timeline& cut = cutKnife.animate().show().moveTo(byBread(597, 427), 0.7s).moveTo(byBread(370, 220), 2s);
    cut.frames({"Cutting_Knif1.png"}, 0.1s).moveTo(byBread(920, 330), 1s).then([this] { partHalves(); });
}

void Veg_Cutting::partHalves()
{
    cutKnife.setFlipped(true);
    Group{bottomSlice, topSlice}.hide();
    for (const Stick& stick : sticks.stickSlots)
        stick.sprite.hide();

    cutHalves.both.show();
    // Both halves start at (581, 308), so the left one goes back by 66 and the right one forward
    // by 130.
    cutHalves.left.animate().moveTo(byBread(515, 340), 0.5s);
    Timeline& parting = cutHalves.right.animate().moveTo(byBread(711, 340), 0.5s);
    parting.then(sound("particle.mp3"), burst(at(568, 630), "ribbon_fall.plist")).wait(4s).then([this] { layTable(); });
}

Meal Veg_Cutting::describeMeal()
{
    // Both steps are Closed, which tapTopSlice has already set, so step cannot tell eating from
    // the sticks or the cut.
    return {.plate = eatHalves.both,
            .layers = {chipsPlate, eatHalves.left, eatHalves.right},
            .food = eatHalves.both,
            // The markers overlap so far that, if a marked one could take a bite, the food might run out first.
            .markers = {.markers = biteMarkers,
                        .place = byBread,
                        .picture = "Eat.png",
                        .scale = 0.85,
                        .marking = Marking::FirstMetStillUnmarked},
            .biteScale = 0.7,
            .eatStep = Closed,
            .finishedStep = Closed,
            .buttonStop = {568, 330}};
}

void Veg_Cutting::layTable()
{
    Group{cutKnife, stickPanel, cutHalves.left, cutHalves.right}.hide();
    // The icons are sprites of their own, not children of the panel, so hiding the panel would
    // leave them standing.
    for (Sprite* icon : sticks.stickIcons)
        icon->hide();
    chipsPlate.show();
    eatHalves.both.show();
    banner.slideTo(at(568, 555), eating.serving());
}
} // namespace sandwich

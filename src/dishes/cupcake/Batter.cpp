/*
 * Mixes the cupcake batter and spoons it into the cup. callMixer offers the mixer, tapMixer blends
 * the ingredients, and carryBowlAway clears the bowl behind the cover. setOutCup lays out the cup,
 * the bowl and the spoon, tapSpoon moves one spoonful across, and clearTable leaves the cupcake
 * alone for the next stage.
 */
#include "dishes/cupcake/Cup_cake.h"

namespace cupcake
{
namespace
{
const std::vector<Vec2> mixerPath = {{703, 417}, {613, 379}, {619, 455}, {525, 420}, {532, 379},
                                     {605, 405}, {709, 417}, {629, 377}, {629, 441}, {703, 417},
                                     {703, 417}, {613, 379}, {619, 455}, {525, 420}, {532, 379}};

/// The batter rocks between neighbouring pictures as it gets smoother.
std::vector<std::string> batterFrames()
{
    return numbered("Bowl_Mix", {1, 2, 3, 2, 3, 4, 5, 4, 5, 6, 7, 6, 7, 8, 9, 8, 9, 10, 11, 10, 11, 10, 11, 10, 12});
}
} // namespace

Cup_cake::Cupcake Cup_cake::makeCupcake()
{
    return {.dish = add({.picture = "Cupcake_Dish.png", .at = worktop(568, 280), .hidden = true}),
            .cupBack = add({.picture = "Cup.png", .at = worktop(568, 305), .hidden = true}),
            .cupFront = add({.picture = "Cup1.png", .at = worktop(568, 305), .hidden = true})};
}

void Cup_cake::callMixer()
{
    // The stream's animation is stopped before it is hidden, so that it does not play on unseen.
    ingredients.waterStream.stopAnimations();
    ingredients.waterStream.hide();
    putAway(ingredients.waterCup.animate(), 80, 0.5s);
    offer(mixer, AwaitMixer, 1s, 0.5s);
}

bool Cup_cake::tapMixer()
{
    if (!tapped(mixer, AwaitMixer))
        return false;
    take(mixer, Mixing);
    mixer.setPicture("Tool_Mix2.png");
    Timeline& way = mixer.animate().moveThrough(worktop.path(mixerPath), 0.4s);
    way.wait(0.4s).moveTo(offRight(379), 1s).then(finishStep());

    const Group solids{bowl.flour, bowl.firstEgg, bowl.secondEgg, bowl.firstButter, bowl.secondButter, bowl.vanilla};
    // The solids fade out while the liquid grows and then runs through its pictures, so they seem
    // to dissolve in it.
    solids.animate().fadeTo(0, 0.85s).hide();
    bowl.liquid.animate().scaleTo(0.95f, 0.65s).frames(batterFrames(), 0.2s);
    return true;
}

void Cup_cake::carryBowlAway()
{
    step = Mixed;
    bowl.halves.animate().moveTo(offLeft(330), 0.9s);
    bowl.contents.setScale(fit(0.9));
    bowl.contents.animate().moveTo(offLeft(350), 0.9s);
    cover.prepare();
    animate().wait(0.5s).then([this] { cover.show(instruct(), {.time = 2s}); });
}

void Cup_cake::setOutCup()
{
    bowl.layers.setPosition(worktop(930, 445));
    bowl.liquid.setPosition({196, 123});
    cupcake.layers.show();
    spoon.show();
    // Set before HandMoveCall, so that the call finds the new step.
    step = AwaitSpoon;
    HandMoveCall();
}

bool Cup_cake::tapSpoon()
{
    if (!tapped(spoon, AwaitSpoon))
        return false;
    playStep(FillingCup);
    spoon.setZ(5);
    // The dips turn by 90 and back relative to the present angle, so the spoon must start level.
    spoon.setRotation(0);
    // The return type is spelled out because a plain lambda would return the timeline by value,
    // and the second dip is continued after the call.
    const auto dip = [this](Seconds delay, Vec2 over) -> Timeline& {
        return spoon.animate().wait(delay).moveTo(over, 0.55s).rotateBy(90, 0.3s).wait(0.1s).rotateBy(-90, 0.3s);
    };
    dip(0s, worktop(880, 500));
    // A dip lasts 0.55s + 0.3s + 0.1s + 0.3s = 1.25s, so the second one, starting at 1.5s, does
    // not overlap the first.
    dip(1.5s, worktop(550, 450)).moveTo(worktop(965, 215), 0.55s).then(finishStep());

    // At 0.85s the first dip has turned the spoon: the bowl's level sinks and the spoonful
    // appears. At 2.3s, as the second turn ends, the spoonful vanishes and the batter in the cup
    // grows.
    bowl.liquid.animate().wait(0.85s).scaleTo(0.75f, 0.1s).with().moveTo({196, 98}, 0.1s);
    spoonful.animate().wait(0.85s).scaleTo(1, 0.1s).wait(1.35s).scaleTo(0, 0.1s);
    cupcake.batter.animate().wait(2.3s).scaleTo(1, 0.1s);
    return true;
}

void Cup_cake::clearTable()
{
    step = CupFilled;
    spoon.animate().wait(0.55s).moveTo(offRight(215), 0.6s);
    bowl.layers.animate().moveTo(offRight(330), 0.9s);
    // Timed on the screen's own timeline to 1.1s, about when the spoon, the last to go, is out at
    // 1.15s.
    animate().wait(1.1s).then(finishStep());
}
} // namespace cupcake

/*
 * Fills the bowl, one ingredient at a time. offer sets the awaited step and slides an item to the
 * waiting point; tapIngredient matches the tap against item and step, and starts the pour or drop.
 * The first egg ends in a hint for the second, and the other actions end in finishStep, after
 * which the next item is called. An action runs several timelines side by side that are kept
 * together only by their waits, so a changed duration has to be matched in the others.
 */
#include "dishes/cupcake/Cup_cake.h"

namespace cupcake
{
Cup_cake::Bowl Cup_cake::makeBowl()
{
    // The front's z of 2 keeps it over what lies in the bowl.
    return {.back = add({.picture = "C_Big_Bowl.png", .at = offLeft(350)}),
            .contents = addProbe({.picture = "C_Big_Bowl.png", .at = worktop(568, 350)}),
            .front = add({.picture = "C_Big_Bowl1.png", .at = offLeft(350), .z = 2})};
}

Cup_cake::Ingredients Cup_cake::makeIngredients()
{
    const auto parked = [this](std::string_view picture) -> Sprite& {
        return add({.picture = picture, .at = offRight(waitingPoint.y)});
    };
    return {.flourPack = add({.picture = "Cup_Cape_FLOUR.png", .at = offRight(220), .scale = 0.85}),
            .eggBowl = parked("Egge_2.png"),
            .butterBowl = parked("CheeseBowl_2.png"),
            .vanillaBack = parked("Bowl_1.png"),
            .vanillaFront = parked("Bowl_1_1.png"),
            .waterCupBack = parked("cup2_0.png"),
            .waterCupFront = parked("cup2_1.png")};
}

void Cup_cake::CallAllItem()
{
    bowl.halves.animate().moveTo(worktop(568, 330), 1s);
    // The bowl needs 1s to arrive, so the flour sets off just after it, at 1.1s.
    offer(ingredients.flourPack, AwaitFlour, 1.1s, 1s);
}

void Cup_cake::offer(const Group& item, Step awaited, Seconds delay, Seconds time)
{
    // The step changes at once, while the item is still off screen; the hint comes only when it
    // has arrived.
    step = awaited;
    item.animate().wait(delay).moveTo(worktop(waitingPoint), time).then(hint());
}

void Cup_cake::take(const Group& item, Step next)
{
    playStep(next, item);
    // Lifts the item over the front of the bowl, which has z 2.
    item.setZ(3);
}

/// Rights something that has been emptied, and sends it back the way it came.
Timeline& Cup_cake::putAway(Timeline& way, float tilt, Seconds leg)
{
    // The tilt must undo the angle used for pouring: flour and vanilla turn by -60 and come back
    // by 60, butter by -50 and 50.
    return way.rotateBy(tilt, 0.1s).moveTo(worktop(waitingPoint), leg).moveTo(offRight(waitingPoint.y), leg);
}

bool Cup_cake::tapIngredient()
{
    // Water is handled apart because it returns before the selection sound below.
    if (tapped(ingredients.waterCupBack, AwaitWater))
    {
        pourWater();
        return true;
    }

    // The egg bowl is asked about twice, since the step decides which egg it is. The first egg
    // goes straight to awaiting the second, while the last one has a working step and ends in
    // finishStep, so that CompleteedTask can call the butter.
    if (tapped(ingredients.flourPack, AwaitFlour))
        pourFlour();
    else if (tapped(ingredients.eggBowl, AwaitFirstEgg))
        crackEgg(AwaitSecondEgg, "Egge_1.png", {1015, 315}, bowl.firstEgg, hint());
    else if (tapped(ingredients.eggBowl, AwaitSecondEgg))
        crackEgg(CrackingLastEgg, "Bowl_1.png", {960, 309}, bowl.secondEgg, finishStep());
    else if (tapped(ingredients.butterBowl, AwaitButter))
        dropButter();
    else if (tapped(ingredients.vanillaBack, AwaitVanilla))
        pourVanilla();
    else
        return false;
    CallSound("10 - tools selcet.mp3");
    return true;
}

void Cup_cake::pourFlour()
{
    take(ingredients.flourPack, PouringFlour);
    // The picture changes as the pack reaches the bowl, just before pourPowder tilts it: the move
    // there also takes 0.6s.
    ingredients.flourPack.animate().wait(0.6s).setPicture("Cup_Cape_FLOUR1.png");
    pourPowder(ingredients.flourPack, bowl.flour,
               {.over{731, 499}, .lip{640, 479}, .plist = "flour.plist", .heapScale = 0.9f});
}

void Cup_cake::pourVanilla()
{
    take(ingredients.vanillaBowl, PouringVanilla);
    ingredients.vanilla.animate().wait(0.7s).moveTo({60, 50}, 2.5s).with().scaleTo(0.3f, 2.5s);
    pourPowder(ingredients.vanillaBowl, bowl.vanilla,
               {.over{720, 540}, .lip{695, 485}, .plist = "garamMasala.plist", .heapScale = 1.5f});
}

// Container, heap and sound run on separate timelines. The container arrives at 0.6s and is tilted
// by 0.7s; after the wait of 3.7s it is righted and sent off in 0.1 + 0.5 + 0.5s, so the step ends
// at about 5.5s. The heap is full at 1.5 + 1.5 = 3s, well before that.
void Cup_cake::pourPowder(const Group& container, Sprite& heap, const PowderPour& pour)
{
    Timeline& way = container.animate().moveTo(worktop(pour.over), 0.6s).rotateBy(-60, 0.1s);
    way.then(burst(worktop(pour.lip), pour.plist)).wait(3.7s);
    putAway(way, 60, 0.5s).then(finishStep());
    heap.animate().wait(1.5s).moveTo({201, 90}, 1.5s).with().scaleTo(pour.heapScale, 1.5s);
    animate().wait(0.75s).then(sound("add_powder.mp3")).wait(1.25s).then(sound("add_powder.mp3"));
}

void Cup_cake::crackEgg(Step next, std::string_view eggsLeft, Vec2 from, Sprite& yolk, Callback cracked)
{
    take(ingredients.eggBowl, next);
    ingredients.eggBowl.setPosition(worktop(waitingPoint)); // where the egg leaves it
    ingredients.eggBowl.setPicture(eggsLeft);

    // The flying egg is a sprite of its own, made for one throw, so it removes itself at the end.
    Timeline& egg = add({.picture = "Egg.png", .at = worktop(from), .z = 4}).animate();
    egg.jumpTo(worktop(745, 395), fit(100), 0.5s).then(sound("CuttingVeg.mp3"));
    egg.moveTo(worktop(560, 515), 0.3s).wait(0.1s).moveTo(worktop(570, 420), 0.1s);
    egg.frames({"Cup_Egg_1.png", "Cup_Egg_2.png", "Cup_Egg_3.png", "Cup_Egg_4.png"}, 0.5s).remove();
    // The yolk follows its own clock and shows at 3s; only then does cracked let play go on.
    yolk.animate().wait(3s).show().then(std::move(cracked));
}

void Cup_cake::callButter()
{
    ingredients.eggBowl.animate().moveTo(offRight(waitingPoint.y), 0.6s);
    offer(ingredients.butterBowl, AwaitButter, 0.6s, 0.6s);
}

void Cup_cake::dropButter()
{
    const Vec2 over = worktop(731, 499);
    take(ingredients.butterBowl, DroppingButter);
    ingredients.butterBowl.animate().moveTo(over, 0.9s).setPicture("CheeseBowl_1.png").rotateBy(-50, 0.1s);
    ingredients.butterBowl.animate().wait(1.56s).setPicture("Bowl_1.png");

    const auto drop = [&](Seconds delay, float x) {
        Sprite& piece = add({.picture = "Chees.png", .at = over, .z = 4, .hidden = true});
        piece.animate().wait(delay).show().moveTo(worktop(x, 335), 0.65s).remove();
    };
    // Each piece falls for 0.65s. The first leaves at 0.9s and lands at 1.55s, just as its twin in
    // the bowl appears. The second leaves at 1.56s and lands at 2.21s, so it briefly overlaps its
    // twin, shown at 2.15s.
    drop(0.9s, 535);
    drop(1.56s, 617);
    bowl.firstButter.animate().wait(1.55s).then(sound("CuttingVeg.mp3")).show();
    bowl.secondButter.animate().wait(2.15s).then(sound("CuttingVeg.mp3")).show().then(finishStep());
}

void Cup_cake::callVanilla()
{
    putAway(ingredients.butterBowl.animate(), 50, 0.6s);
    offer(ingredients.vanillaBowl, AwaitVanilla, 0.6s, 0.6s);
}

void Cup_cake::pourWater()
{
    take(ingredients.waterCup, PouringWater);
    TouchEnable(true); // the menu stays within reach
    ingredients.waterCup.animate().moveTo(worktop(667, 523), 0.6s).rotateBy(-80, 0.1s);
    // The frames run from the start while the stream is still hidden. It is shown at 0.75s, once
    // the cup has moved for 0.6s and tilted for 0.1s.
    ingredients.waterStream.animate().frames({"water1.png", "water2.png", "water3.png"}, 0.3s).forever();
    ingredients.waterStream.animate().wait(0.75s).show();
    animate().wait(0.75s).then(sound("add_water.mp3")).wait(1.25s).then(sound("add_water.mp3"));
    bowl.liquid.animate().wait(0.75s).scaleTo(1.1f, 4s).with().moveTo({196, 93}, 3s);
    // The water in the cup flattens while the liquid in the bowl grows, both from 0.75s and for
    // 4s, so the step ends at about 4.75s.
    Timeline& drain = ingredients.water.animate().wait(0.75s).scaleTo({0.8, 0}, 4s).with().moveTo({70, 39}, 3s);
    drain.hide().then(finishStep());
}
} // namespace cupcake

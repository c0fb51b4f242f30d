/*
 * Takes the cake from the choice of flavour to the finished batter. A tap on a bottle copies its
 * Flavour into the screen, where the later stages read their pictures from it, and then timed
 * calls pour it, send the bottles away and bring in the whisk. Stirring goes on until the mixer
 * reports that it is done.
 */
#include "dishes/cake/CakeScreen.h"

namespace cake
{
namespace
{
constexpr Flavour flavours[] = {
    {.home = {890, 300},
     .bottle = "Strawberry_1.png",
     .openBottle = "Strawberry_2.png",
     .drip = "Starw_",
     .inBowl = "Mix_Bowl_Strawberry.png",
     .batter = "Mix_Bowl_2_Strawberry",
     .falling = "batter_falling_strawberry.png",
     .inPan = "Pan_OvenCake_Strawberry1.png",
     .baked = "Pan_OvenCake_Strawberry2.png",
     .onStand = "Strawberry1.png"},
    {.home = {1050, 300},
     .bottle = "vanilla_1.png",
     .openBottle = "vanilla_2.png",
     .drip = "burger_oil_ani_0",
     .inBowl = "Mix_Bowl_Vanilla.png",
     .batter = "Mix_Bowl_2_vanilla",
     .falling = "batter_falling_vanilla.png",
     .inPan = "Pan_OvenCake_vanilla2.png",
     .baked = "Pan_OvenCake_vanilla3.png",
     .onStand = "Vanilla1.png"},
};
} // namespace

Sprite& CakeScreen::makeFlavourInBowl()
{
    station.waterHeap.setZ(0); // the water is poured over the egg and the yogurt
    // Scale 0 keeps it out of sight until Chng_Btl() has set the chosen flavour's picture and lets
    // it grow.
    return station.addToBowl(
        {.picture = "Mix_Bowl_Vanilla.png", .at = station.byBowl(562, 268), .scale = 0, .opacity = 140});
}

std::vector<CakeScreen::Bottle> CakeScreen::makeBottles()
{
    std::vector<Bottle> all;
    // This has to be a reference, since each Bottle keeps one to its Flavour. A copy made by the
    // loop would be gone after its round.
    for (const Flavour& each : flavours)
        all.push_back({each, add({.picture = each.bottle, .at = at(1500, 300)})});
    return all;
}

void CakeScreen::callBottles()
{
    step = AwaitFlavour;
    for (const Bottle& bottle : bottles)
        bottle.sprite.animate().moveTo(at(bottle.flavour.home), 1.5s);
}

bool CakeScreen::tapBottle()
{
    for (const Bottle& bottle : bottles)
    {
        if (!tapped(bottle.sprite, AwaitFlavour))
            continue;
        flavour = bottle.flavour;
        playStep(PouringFlavour);
        CallSound("add_water.mp3");
        bottle.sprite.animate().moveTo(station.byBowl(655, 389), 0.5s).rotateBy(-60, 0.2s);
        // The captured bottle is an element of the member vector, so it outlives this call as long
        // as bottles is not changed. Chng_Btl() needs 1 + 0.2 + 0.5 = 1.7 s to take the bottle
        // home, which fits in the 2 s before ShowBlender() sends all bottles off.
        animate().wait(0.5s).then([this, &bottle] { Chng_Btl(bottle.sprite); }).wait(2s).then([this] {
            ShowBlender();
        });
        return true;
    }
    return false;
}

void CakeScreen::Chng_Btl(Sprite& bottle)
{
    bottle.setPicture(flavour.openBottle);
    bottle.animate().wait(1s).rotateTo(0, 0.2s).moveTo(at(flavour.home), 0.5s);

    const std::vector<std::string> drips = numbered(flavour.drip, {1, 2, 3, 1, 2, 3});
    // The drip is a child of the bottle, which is tilted by -60, so its own 60 makes it hang
    // straight.
    Sprite& drip = addTo(bottle, {.picture = drips.front(), .at = {-29, 158}, .rotation = 60, .hidden = true});
    drip.animate().wait(0.1s).show();
    drip.animate().frames(drips, 0.18s).remove();

    flavourInBowl.setPicture(flavour.inBowl);
    flavourInBowl.animate().scaleTo(fit(), 1s);
}

void CakeScreen::ShowBlender()
{
    for (const Bottle& bottle : bottles)
        bottle.sprite.animate().moveTo(at(1500, 300), 1s);

    // The egg, yogurt and flavour belong to the first phase only; the later phases show the
    // flavour's own batter series, pictures 1 and 2 and then 3 and 4.
    const Group melting{ingredients.eggInBowl, ingredients.yogurtInBowl, flavourInBowl};
    std::vector<MixingPhase> phases{{5, numbered("Mix_Bowl_", {2, 1}), melting},
                                    {60, numbered(flavour.batter, {1, 2})},
                                    {120, numbered(flavour.batter, {3, 4})}};
    mixer.bringInWhisk(std::move(phases), 0.5s, 1s).then(unlock());
}

void CakeScreen::stirBatter(Vec2 finger)
{
    if (!mixer.stir(finger))
        return;
    // The phase before swaps between pictures 3 and 4, so the smoothest one is set here to be sure
    // that the batter ends on it.
    batter.setPicture(numbered(flavour.batter, 4));
    animate().wait(0.5s).then(finishStep());
}
} // namespace cake

/*
 * Plays the end of the frying, when the cooked onion is carried from the pan to a dish in three
 * clumps. callDish() sets the scene, then chooseClump() and carryClump() take turns with the
 * finger, handing over through step. serve() goes back to choosing until every clump has its
 * served flag, and sendOnionAway() then clears the scene and starts the cutting. A clump is known
 * by its place in clumps, which step carries as a number.
 */
#include "dishes/hotdog/HotDogScreen.h"

#include <algorithm>

namespace hotdog
{
namespace
{
constexpr int clumpZ = 999;
}

std::array<HotDogScreen::Clump, 3> HotDogScreen::makeClumps()
{
    const auto clump = [this](Vec2 inPan, float rotation, Vec2 rest, Vec2 exit) -> Clump {
        const Glide ontoBlade{*this};
        Sprite& sprite = addTo(
            ontoBlade.holder(),
            {.picture = "Onion_8_4.png", .at = byPan(inPan), .scale = fit(), .rotation = rotation, .hidden = true});
        return {.ontoBlade = ontoBlade, .sprite = sprite, .rest = rest, .exit = exit};
    };
    return {clump({405, 345}, 0, byDish(875, 202), at(1450, 220)),
            clump({505, 330}, 0, byDish(967, 206), at(1450, 215)),
            clump({465, 245}, -180, byDish(931, 210), at(1450, 165))};
}

/// The spices have soaked in, and the onion draws together into three clumps.
void HotDogScreen::callDish()
{
    playStep(AwaitServingSpatula);
    Group{pan.panPaprika, pan.panSalt, pan.panGarlic, pan.oilFilm}.hide();
    pan.fryingPan.stopAnimations(); // its steam
    // Stops the oil's animations, so it has to come before the delayed hide of panOil is queued
    // below, or it would cancel that hide.
    restPan();
    darkenOnion();
    pan.onionPieces.front()->animate().wait(0.2s).hide();
    pan.panOil.animate().wait(0.4s).hide();
    for (const Clump& clump : clumps)
        clump.sprite.animate().wait(0.4s).show();

    spatula.animate().moveTo(at(835, 435), 0.95s);
    servingDish.animate().wait(0.3s).moveTo(at(925, 195), 0.95s).then(unlock(), hint());
    // The shared drop target now covers the dish, which is where carryClump() tests for a drop.
    dropTarget.setPosition(byDish(920, 210));
    dropTarget.setScale(fit(2.44));
}

void HotDogScreen::chooseClump(Vec2 finger)
{
    spatula.setZ(clumpZ - 1); // the blade slips under them
    for (const Clump& clump : clumps)
        clump.ontoBlade.holder().setZ(clumpZ);
    // No clump is sliding now, so their boxes are where they are drawn.
    const auto met = std::ranges::find_if(
        clumps, [&](const Clump& clump) { return !clump.served && spatulaReaches(clump.sprite, finger); });
    if (met == clumps.end())
        return;
    met->ontoBlade.holder().setZ(clumpZ);
    met->ontoBlade.take(met->sprite);
    // The index travels inside step: the second clump gives 24 + 1 = 25, and carryClump() takes 24
    // off again to find it.
    step = CarryingClump1 + static_cast<int>(met - clumps.begin());
}

void HotDogScreen::carryClump(Vec2 finger)
{
    Clump& clump = clumps.at(static_cast<std::size_t>(step - CarryingClump1));
    // A finger that rests over the dish while the clump still slides onto the blade drops it once it is there.
    if (DragAndDrop{spatula, {}, clump.sprite, fit(-90, -38), dropTarget}.follow(finger, clump.ontoBlade,
                                                                                 [this, &clump] { serve(clump); }))
        serve(clump);
}

void HotDogScreen::serve(Clump& clump)
{
    clump.ontoBlade.settle();
    clump.served = true;
    clump.sprite.setPosition(clump.rest);
    spatula.setZ(clumpZ + 1);
    spatula.setPosition(at(929, 465));
    // Must precede the check below, because sendOnionAway() moves step on to OnionLeaving and has
    // to have the last word.
    step = ChoosingClump;
    if (std::ranges::all_of(clumps, &Clump::served))
        sendOnionAway();
}

void HotDogScreen::sendOnionAway()
{
    playStep(OnionLeaving);
    spatula.animate().wait(1.5s).moveTo(at(1450, 465), 1s);
    for (const Clump& clump : clumps)
        clump.sprite.animate().wait(1.5s).moveTo(clump.exit, 1s);
    servingDish.animate().wait(1.5s).moveTo(at(1450, 195), 1s).then([this] { HotDogCuttingCall(); });
}
} // namespace hotdog

/*
 * Fills the bowl in a fixed order and mixes it into a lump of dough. tapIngredient takes a tap on
 * the ingredient that step awaits, sets the following step and hands the animation to the station.
 * What lies in the bowl is prepared beforehand as children of bowlBack, either at scale 0 to grow
 * or hidden to be shown. The flour's sprite outlives the rest: after the mixing it is the dough
 * that tapDough picks up.
 */
#include "dishes/gingerbread/Gingerbread.h"

namespace gingerbread
{
namespace
{
constexpr batter::Shake sodaShake{{{660, 428}, -105}, "Sugger.plist", {573, 403}};
constexpr Vec2 middleOfSpiceBowl{102, 72};
} // namespace

Gingerbread::Mixture Gingerbread::makeMixture()
{
    const auto poured = [&](std::string_view picture, Vec2 point) -> Sprite& {
        return addTo(station.bowlBack, {.picture = picture, .at = point, .scale = 0});
    };
    const auto dropped = [&](std::string_view picture, Vec2 point, double scale) -> Sprite& {
        return addTo(station.bowlBack, {.picture = picture, .at = point, .scale = scale, .hidden = true});
    };
    return {.flour = poured("Big_Bowl_Flour1.png", {220, 110}),
            .soda = poured("Gingerbreadbowl_baking_soda.png", {236, 60}),
            .salt = poured("Gingerbreadbowl_ salt.png", {150, 80}),
            .eggLayer1 = dropped("Big_Bowl_egg.png", {196, 100}, 0.8),
            .eggLayer2 = dropped("Big_Bowl_egg.png", {276, 95}, 0.8),
            .butterLayer1 = dropped("Big_Bowl_Cheese.png", {196, 110}, 1),
            .butterLayer2 = dropped("Big_Bowl_Cheese.png", {296, 105}, 1),
            .cloves = poured("GingerbreadBig_Bowl_cloves_powder.png", {220, 80}),
            .cinnamon = poured("GingerbreadBig_Bowl_ground_cinnamon.png", {180, 85}),
            .nutmeg = poured("GingerbreadBig_Bowl_ground.png", {200, 115}),
            .syrup = poured("Pan_items3.png", {210, 100})};
}

Gingerbread::SpiceBowl Gingerbread::makeSpiceBowl(std::string_view powder)
{
    Sprite& bowl = station.addWaiting("Gingerbreadbowl1.png", batter::right);
    // The powder is added between the bowl's two pictures, at the same point, so that the second
    // lies over it. It is a sprite of its own so that shakeSpice can empty the bowl.
    Sprite& contents = addTo(bowl, {.picture = powder, .at = middleOfSpiceBowl});
    addTo(bowl, {.picture = "Gingerbreadbowl2.png", .at = middleOfSpiceBowl});
    return {bowl, contents};
}

bool Gingerbread::tapIngredient()
{
    // The last argument is the step that the tap sets. Where that is already the next awaiting
    // step, as AwaitSoda, CompleteedTask brings in its ingredient after the animation. A step such
    // as CrackingFirstEgg stands in between, so that the egg bowl's second tap is not taken while
    // the first egg is cracking.
    if (station.accept(station.flourBag, AwaitFlour, AwaitSoda))
        station.pourFlour(mixture.flour, 0.95f);
    else if (station.accept(sodaBox, AwaitSoda, AwaitSalt))
        station.shake(sodaBox, mixture.soda, sodaShake);
    else if (station.accept(saltShaker, AwaitSalt, ShakingSalt))
        station.shake(saltShaker, mixture.salt, batter::saltShake);
    else if (station.accept(station.eggBowl, AwaitFirstEgg, CrackingFirstEgg))
        station.crackFirstEgg(mixture.eggLayer1);
    else if (station.accept(station.eggBowl, AwaitSecondEgg, CrackingSecondEgg))
        station.crackSecondEgg(mixture.eggLayer2);
    else if (station.accept(butterBowl, AwaitButter, AwaitCloves))
        station.dropButter(butterBowl, mixture.butterLayer1, mixture.butterLayer2);
    else if (station.accept(clovesBowl.bowl, AwaitCloves, AwaitCinnamon))
        shakeSpice(clovesBowl, mixture.cloves, {673, 461});
    else if (station.accept(cinnamonBowl.bowl, AwaitCinnamon, AwaitNutmeg))
        shakeSpice(cinnamonBowl, mixture.cinnamon, {643, 461});
    else if (station.accept(nutmegBowl.bowl, AwaitNutmeg, ShakingNutmeg))
        shakeSpice(nutmegBowl, mixture.nutmeg, {673, 481});
    else if (station.accept(syrupBottle.body, AwaitSyrup, PouringSyrup))
        station.pour(syrupBottle, mixture.syrup, {.tilt = {{655, 550}, -100, "Syrup1.png"}});
    else if (station.accept(station.whisk, AwaitWhisk, Mixing))
        mix();
    else
        return false;
    return true;
}

void Gingerbread::shakeSpice(const SpiceBowl& spice, Sprite& heap, Vec2 over)
{
    // The lip follows the tilt point: for the cloves, (673, 461) less (26, 58) gives (647, 403).
    station.shake(
        spice.bowl, heap,
        {.tilt = {over, -50}, .plist = "cloves_powder.plist", .lip = over - Vec2(26, 58), .size = 1, .stop = 3.55s});
    // The bowl is empty at 0.65 + 2.5 = 3.15 s, shortly before the stop at 3.55 s.
    spice.powder.animate().wait(0.65s).scaleTo(0, 2.5s).with().moveTo({50, 65}, 2.5s);
}

void Gingerbread::mix()
{
    std::vector<std::string> pictures =
        batter::swirls({{"GingerbreadBig_Bowl_Mix1_1.png", "GingerbreadBig_Bowl_Mix1.png", 3},
                        {"GingerbreadBig_Bowl_Mix2_1.png", "GingerbreadBig_Bowl_Mix2.png", 3},
                        {"GingerbreadBig_Bowl_Mix3_1.png", "GingerbreadBig_Bowl_Mix3.png"},
                        {"GingerbreadBig_Bowl_Mix4_1.png", "GingerbreadBig_Bowl_Mix4.png"},
                        {"GingerbreadPindo_Big_Bowl_Mix6_1.png", "GingerbreadPindo_Big_Bowl_Mix6.png"}});
    pictures.back() = "GingerbreadBig_Bowl_Mix7.png"; // the last turn leaves a smooth ball

    // The flour was poured to a scale of 0.95; the pictures of the mixing are shown on this sprite
    // at full size.
    mixture.flour.setScale(1);
    station.mix({mixture.soda, mixture.salt, mixture.eggLayer1, mixture.eggLayer2, mixture.butterLayer1,
                 mixture.butterLayer2, mixture.cloves, mixture.cinnamon, mixture.nutmeg, mixture.syrup},
                mixture.flour, pictures);
}
} // namespace gingerbread

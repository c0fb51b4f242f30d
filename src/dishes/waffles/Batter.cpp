/*
 * Fills the bowl twice, first with the dry ingredients and then with the wet ones, and mixes after
 * each filling. The two tap functions offer the present tap to one ingredient after another;
 * accept() names the step at which an ingredient may be taken and the step that follows, so the
 * order of play lies in these pairs and not in the order of the branches. Between the fillings the
 * bowl leaves, the screen is covered, and bringBowlBack() returns it without the dry mix.
 */
#include "dishes/waffles/Waffles_Screen.h"

namespace waffles
{
BatterStation::Vessel Waffles_Screen::makeVanilla()
{
    Sprite& bottle = station.addWaiting("Vanilla_extract.png", batter::right);
    return {bottle, addTo(bottle, {.picture = "oil0_Dhare_1.png", .at = {-98, 210}, .rotation = 100, .hidden = true})};
}

bool Waffles_Screen::tapDryIngredient()
{
    // Flour has no pouring step of its own: the step goes straight to AwaitSugar, and
    // CompleteedTask() brings the sugar bowl in at that step. Sugar does the same with AwaitSalt.
    if (station.accept(station.flourBag, AwaitFlour, AwaitSugar))
        station.pourFlour(mixture.dryMix, 0.95f);
    else if (station.accept(sugarBowl, AwaitSugar, AwaitSalt))
        station.shake(sugarBowl, mixture.sugar, batter::sugarShake);
    else if (station.accept(saltShaker, AwaitSalt, ShakingSalt))
        station.shake(saltShaker, mixture.salt, batter::saltShake);
    else if (station.accept(station.whisk, AwaitDryWhisk, MixingDry))
        mixDry();
    else
        return false;
    // True tells TouchOnSprite() that the tap is used up, so it is not offered further.
    return true;
}

void Waffles_Screen::mixDry()
{
    station.mix({mixture.sugar, mixture.salt}, mixture.dryMix,
                batter::swirls({{"Baking_Powder_1_1.png", "Baking_Powder_1.png"},
                                {"Baking_Powder_2_1.png", "Baking_Powder_2.png"},
                                {"Baking_Powder_3.png", "Baking_Powder_3_1.png"},
                                {"Baking_Powder_4.png", "Baking_Powder_4_1.png"},
                                {"Baking_Powder_5.png", "Baking_Powder_5_1.png"}}));
}

void Waffles_Screen::takeBowlAway()
{
    // The step stays MixingDry while the bowl leaves, and Ads_LoadingCall() relies on that to tell
    // this cover from the later one.
    station.bowl.animate().moveTo(station.wings(1368, 280), 0.35s).then(coverUp());
}

void Waffles_Screen::bringBowlBack()
{
    // The step must change before the bowl moves, since finishStep() at the end of the move is
    // answered by step: BowlReturning brings the milk jug.
    step = BowlReturning;
    TouchEnable(true);
    mixture.dryMix.hide();
    station.bowl.animate().moveTo(place(568, 280), 0.8s).then(finishStep());
}

bool Waffles_Screen::tapWetIngredient()
{
    // The egg bowl serves two taps, told apart by step alone: AwaitFirstEgg fills firstYolk,
    // AwaitSecondEgg fills secondYolk.
    if (station.accept(milkJug.body, AwaitMilk, PouringMilk))
        station.pour(milkJug, mixture.batter, {.tilt = {{440, 392}, 70, "burger_screen1_item10.png"}});
    else if (station.accept(station.eggBowl, AwaitFirstEgg, CrackingFirstEgg))
        station.crackFirstEgg(mixture.firstYolk);
    else if (station.accept(station.eggBowl, AwaitSecondEgg, CrackingSecondEgg))
        station.crackSecondEgg(mixture.secondYolk);
    else if (station.accept(syrupBottle.body, AwaitSyrup, PouringSyrup))
        station.pour(syrupBottle, mixture.syrup, {.tilt = {{700, 570}, -100, "Syrup1.png"}});
    else if (station.accept(vanillaBottle.body, AwaitVanilla, PouringVanilla))
        station.pour(vanillaBottle, mixture.vanilla,
                     {.tilt = {{661, 511}, -100, "Vanilla_extract1.png"}, .size = 1.6f});
    else if (station.accept(station.whisk, AwaitWetWhisk, MixingWet))
        mixWet();
    else
        return false;
    return true;
}

void Waffles_Screen::mixWet()
{
    // The sprite that showed the poured milk also shows the mixing, so its place and size are set
    // for the swirl pictures first.
    mixture.batter.setPosition({220, 110});
    mixture.batter.setScale(0.95f);
    station.mix({mixture.firstYolk, mixture.secondYolk, mixture.vanilla, mixture.syrup}, mixture.batter,
                batter::swirls({{"Big_Bowl_mix2_1.png", "Big_Bowl_mix2.png"},
                                {"Big_Bowl_mix3_1.png", "Big_Bowl_mix3.png"},
                                {"Big_Bowl_mix4_1.png", "Big_Bowl_mix4.png"},
                                {"Big_Bowl_mix5_1.png", "Big_Bowl_mix5.png"},
                                {"Big_Bowl_mix6_1.png", "Big_Bowl_mix6.png", 3}}),
                0.1s);
}
} // namespace waffles

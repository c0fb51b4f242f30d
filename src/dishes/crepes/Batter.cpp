/*
 * Makes the crepe batter in the bowl, one tap for each ingredient and a last one for the whisk.
 * tapIngredient pairs each vessel with the step that waits for it and the step that follows, then
 * starts its animation on the matching sprite of the mixture.
 */
#include "dishes/crepes/Crepes_Screen.h"

namespace crepes
{
bool Crepes_Screen::tapIngredient()
{
    if (station.accept(station.flourBag, AwaitFlour, PouringFlour))
        station.pourFlour(mixture.batter, 1);
    else if (station.accept(milkJug.body, AwaitMilk, PouringMilk))
        station.pour(milkJug, mixture.milk, {.tilt = {{440, 422}, 70, "burger_screen1_item10.png"}});
    else if (station.accept(station.eggBowl, AwaitFirstEgg, CrackingFirstEgg))
        station.crackFirstEgg(mixture.firstYolk);
    else if (station.accept(station.eggBowl, AwaitSecondEgg, CrackingSecondEgg))
        station.crackSecondEgg(mixture.secondYolk);
    else if (station.accept(butterBowl, AwaitButter, AwaitSugar))
        station.dropButter(butterBowl, mixture.firstButter, mixture.secondButter);
    else if (station.accept(sugarBowl, AwaitSugar, ShakingSugar))
        station.shake(sugarBowl, mixture.sugar, batter::sugarShake);
    else if (station.accept(station.whisk, AwaitWhisk, Whisking))
        whiskBatter();
    else
        return false;
    return true;
}

void Crepes_Screen::whiskBatter()
{
    // The six ingredients are passed apart from the batter, whose pictures change. The last swirl
    // starts with the picture that the batter in the pan also has at first, so both look alike
    // when it is spooned over.
    station.mix(
        {mixture.milk, mixture.firstYolk, mixture.secondYolk, mixture.firstButter, mixture.secondButter, mixture.sugar},
        mixture.batter,
        batter::swirls({{"Mix32.png", "Mix3_1.png", 1},
                        {"Mix42.png", "Mix4_1.png", 1},
                        {"Mix32.png", "Mix3_1.png", 1},
                        {"Mix42.png", "Mix4_1.png", 1},
                        {"Mix52.png", "Mix5_1.png", 1},
                        {"Mix62.png", "Mix6_1.png", 1},
                        {"Mix52.png", "Mix5_1.png", 1},
                        {"Pan1_Flore.png", "Pan3_Flore.png", 4}}));
    // The smooth batter is drawn to fit the pan, so it takes enlarging to fill the bowl.
    mixture.batter.animate().wait(4s).scaleTo(1.45f, 0.1s);
}
} // namespace crepes

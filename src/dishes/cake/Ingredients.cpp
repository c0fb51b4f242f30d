/*
 * Adds the egg and two spoonfuls of yogurt to the dough, in the places where the shared dough
 * steps have salt and yeast. makeIngredients sets the props waiting beyond the sides,
 * callIngredients slides them in and clearIngredients sends them back. A tap on the spoon goes
 * through tapSpoon, which fills it and carries it over the bowl, and then RunYeastPowder, which
 * empties it.
 */
#include "dishes/cake/CakeScreen.h"
#include "dishes/stations/EggToss.h"

namespace cake
{
CakeScreen::Ingredients CakeScreen::makeIngredients()
{
    return {.eggInBowl =
                station.addToBowl({.picture = "bowl_egg0.png", .at = station.byBowl(582, 240), .hidden = true}),
            .yogurtInBowl =
                station.addToBowl({.picture = "Mix_Bowl_Yogurt.png", .at = station.byBowl(560, 315), .scale = 0}),
            .eggTray = add({.picture = "burger_screen1_item6.png", .at = at(-500, 390)}),
            .yogurtBowl = add({.picture = "Bolw_Cake1.png", .at = at(1500, 380)}),
            .yogurtBowlFront = add({.picture = "Bolw_Cake2.png", .at = at(1500, 380)}),
            .spoon = add({.picture = "Cake_Spoon.png", .at = at(1500, 437), .z = 1})};
}

void CakeScreen::callIngredients()
{
    ingredients.yogurt.animate().moveTo(at(900, 380), 1s);
    ingredients.eggTray.animate().moveTo(at(170, 390), 1s);
    station.bringInIngredients();
}

void CakeScreen::clearIngredients()
{
    ingredients.yogurt.animate().moveTo(at(1500, 380), 1.5s);
    ingredients.eggTray.animate().moveTo(at(-500, 390), 1.5s);
    station.clearIngredients();
}

bool CakeScreen::tapEgg()
{
    if (!tapped(ingredients.eggTray, AwaitEgg))
        return false;
    playStep(dough::AwaitSugar);
    CallSound("10 - tools selcet.mp3");
    EggToss{ingredients.eggTray, ingredients.eggInBowl, at(186, 379), station.byBowl(588, 350)}.play(*this);
    return true;
}

void CakeScreen::slideSpoon(float x)
{
    ingredients.spoon.animate().moveTo(at(x, 437), 0.5s);
}

bool CakeScreen::tapSpoon()
{
    // Read before playStep moves the step on, since everything below depends on which spoonful
    // this is.
    const bool first = step == AwaitFirstSpoonful;
    if (!tapped(ingredients.spoon, AwaitFirstSpoonful) && !tapped(ingredients.spoon, AwaitSecondSpoonful))
        return false;

    // The two arms come from different enums, so the first is made an int to give them a common
    // type.
    playStep(first ? int{AwaitSecondSpoonful} : dough::AwaitWater);
    ingredients.yogurtLevel.animate().moveTo({100, first ? 70 : 60}, 0.2s).with().scaleTo(first ? 0.85f : 0.65f, 0.2s);
    ingredients.spoonful.animate().scaleTo(1, 0.2s);
    ingredients.spoon.animate().wait(0.3s).moveTo(station.byBowl(590, 515), 0.5s).then([this] { RunYeastPowder(); });
    return true;
}

/// Tips a spoonful of yogurt into the bowl, where the other doughs get their yeast.
void CakeScreen::RunYeastPowder()
{
    // tapSpoon has already moved the step on, so waiting for water here means that the second
    // spoonful is being tipped.
    const bool last = step == dough::AwaitWater;
    Timeline& tip = ingredients.spoon.animate().rotateBy(-20, 0.1s).wait(0.5s).rotateTo(0, 0.1s);
    tip.moveTo(at(960, 437), 0.5s).then(last ? praise() : nullptr, finishStep());
    // The yogurt lands after 0.1s + 0.5s, just as the heap in the bowl starts to grow at 0.6s. The
    // spoonful then shrinks to nothing before it returns to the spoon, so the way back is unseen
    // and it is ready for the second round.
    ingredients.spoonful.animate().wait(0.1s).jumpTo({0, -98}, 100, 0.5s).scaleTo(0, 0s).moveTo({54, 52}, 0s);
    ingredients.yogurtInBowl.animate().wait(0.6s).scaleTo(fit(last ? 0.85 : 0.5), 0.2s);
}
} // namespace cake

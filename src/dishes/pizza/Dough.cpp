#include "dishes/pizza/PizzaScreen.h"

namespace pizza
{
PizzaScreen::Pie PizzaScreen::makePie()
{
    return {.pizzaPanBase = add({.picture = "Pizza_Pan1.png", .at = at(-300, 500)}),
            .pizzaPanTop = add({.picture = "Pizza_Pan2.png", .at = at(-300, 500)}),
            .pizzaSurface = add({.picture = "Pizza_Pan5.png", .at = at(454, 314), .hidden = true})};
}

void PizzaScreen::callWhisk()
{
    mixer.bringInWhisk(
        {{5, numbered("Pan_Mix_", {2, 3, 1})}, {60, numbered("Pan_Mix_", {4, 5})}, {120, numbered("Pan_Mix_", {6, 5})}},
        0s, 1.5s);
    station.clearIngredients();
}

void PizzaScreen::stirDough(Vec2 finger)
{
    if (!mixer.stir(finger))
        return;
    station.flourHeap.setPicture("Pan_Mix_7.png");
    table.flourTheTable();
}

void PizzaScreen::callPan()
{
    base.animate().moveTo(at(900, 300), 0.4s);
    pie.pan.animate().moveTo(at(320, 325), 1s);
}

bool PizzaScreen::tapBase()
{
    if (!tapped(base, dough::Rolled))
        return false;
    step = CarryingBase;
    hand.hide(); // a base still sliding aside goes on to its place, unless the finger moves it first
    base.setPicture("Pizza_Pan3.png");
    return true;
}

void PizzaScreen::carryBase(Vec2 finger)
{
    base.stopAnimations(); // any slide, which would pull it from under the finger
    if (!baseToPan.follow(finger))
        return;
    playStep(AwaitSpoon);
    callSauce();
    Group{pie.pizzaPanBase, base, pie.pizzaPanTop}.animate().wait(0.8s).moveTo(at(454, 314), 1s).then(unlock());
}
} // namespace pizza

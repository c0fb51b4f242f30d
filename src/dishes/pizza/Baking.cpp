/*
 * Takes the pizza through the oven and back to the table. tapOven() passes taps to the oven and
 * answers its events by sliding the pizza, and the end of each slide tells the oven or the screen
 * to go on. takeOut() swaps in the baked pictures, and bringToTable() sends the oven away before
 * the eating.
 */
#include "dishes/pizza/PizzaScreen.h"

namespace pizza
{
/// Moves the pan and the pizza in it. The result is the pan's timeline, for what follows.
Timeline& PizzaScreen::slidePizza(Seconds delay, Vec2 panPoint, Vec2 surfacePoint, double scale, Seconds time)
{
    pie.pizzaSurface.animate().wait(delay).moveTo(surfacePoint, time).with().scaleTo(fit(scale), time);
    // Both timelines share the same delay and time, so waiting for the pan is also waiting for the
    // pizza.
    return pie.pan.animate().wait(delay).moveTo(panPoint, time).with().scaleTo(fit(scale), time);
}

bool PizzaScreen::tapOven()
{
    switch (oven.tap(pie.pizzaPanTop))
    {
    case Oven::Event::None: return false;
    case Oven::Event::ControlUsed: break;
    case Oven::Event::DoorOpened:
        TouchEnable(false);
        // Lifts the pan and pizza above the oven before they slide in front of it.
        pie.layers.stackFrom(Oven::z + 1);
        slidePizza(0.3s, centred(568, 180), centred(568, 186), 1.25, 1s).then(oven.next(), unlock());
        break;
    case Oven::Event::DishTapped:
        slidePizza(0s, centred(522, 337), centred(522, 343), 0.5, 0.8s).then(unlock(), oven.next());
        break;
    case Oven::Event::DoorShut: oven.shutDoorOver(pie.pizzaSurface.z()); break;
    case Oven::Event::TakenOut: takeOut(); break;
    }
    return true;
}

void PizzaScreen::takeOut()
{
    step = TakingOut;
    pie.pizzaSurface.setPicture("Afterbake_pizza.png");
    pie.cheeseLayer.hide(); // the baked picture has the cheese melted in
    for (const auto& [sprite, choice] : placedToppings)
        sprite.setPicture(choice.bakedPicture());
    // step is already TakingOut, which CompleteedTask() answers with bringToTable().
    slidePizza(0.3s, centred(300, 200), centred(300, 190), 1, 0.8s).then(finishStep());
}

void PizzaScreen::bringToTable()
{
    playStep(Eating);
    oven.leave({1500, 380}, 1.5s);
    slidePizza(1s, centred(550, 270), centred(550, 260), 1, 0.35s).then(instruct());
}
} // namespace pizza

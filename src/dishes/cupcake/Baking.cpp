#include "dishes/cupcake/Cup_cake.h"

namespace cupcake
{
void Cup_cake::callOven()
{
    step = AtOven;
    oven.OwenCall();
    // The oven needs this spot, so the cupcake waits below the window, from where it will rise as the door opens.
    cupcake.dish.animate().moveTo(offBottom(), 0.6s);
    cupcake.cup.animate().moveTo(offBottom() + fit(0, 25), 0.6s);
}

bool Cup_cake::tapOven()
{
    const Oven::Event event = oven.tap(cupcake.dish);
    if (event == Oven::Event::DoorOpened)
        loadOven();
    else if (event == Oven::Event::DoorShut)
        oven.shutDoorOver(cupcake.dish.z());
    else if (event == Oven::Event::TakenOut)
        takeOut();
    return event != Oven::Event::None;
}

void Cup_cake::loadOven()
{
    cupcake.layers.stopAnimations();
    cupcake.cup.hide();
    Sprite& tray = cupcake.dish;
    tray.setZ(Oven::z + 1);
    tray.setPicture("Oven_Dish_Cupcake_Dish.png");
    tray.setPosition(offBottom());
    tray.animate().wait(0.3s).moveTo(worktop(466, 367), 1s).with().scaleTo(fit(0.5), 1s).then(oven.next());
}

void Cup_cake::takeOut()
{
    step = TakingOut;
    cupcake.dish.animate().moveTo(worktop(950, 220), 1s).with().scaleTo(fit(0.8), 1s);
    animate().wait(1.1s).then(burst(worktop(560, 268), "finish.plist"), praise(), coverUp());
}
} // namespace cupcake

/*
 * Passes touches on the second screen to its parts: a tap stops at the first part that takes it,
 * with the spoon last, and finger moves matter only while spoonState is Empty or Full.
 */
#include "dishes/burger/Veg_CuttingBurger.h"

namespace burger
{
Veg_CuttingBurger::Veg_CuttingBurger() :
    DishScreen({.menuForm = verticalMenu, .handZ = 30, .burstZ = 50000, .popupZ = 100})
{
}

void Veg_CuttingBurger::TouchOnSprite()
{
    if (menu.tap() || tapPanel() || pad.tap() || eating.tap())
        return;
    tapSpoon();
}

void Veg_CuttingBurger::onTouchesMoved(Vec2 finger)
{
    if (mayonnaise.spoonState == Mayonnaise::Empty)
        fillSpoon(finger);
    else if (mayonnaise.spoonState == Mayonnaise::Full)
        spreadMayonnaise(finger);
}
} // namespace burger

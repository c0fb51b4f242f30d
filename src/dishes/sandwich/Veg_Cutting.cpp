/*
 * Offers each tap to the menu, the banner and the dish's stages in a fixed order, and the first to
 * take it ends the search.
 */
#include "dishes/sandwich/Veg_Cutting.h"

namespace sandwich
{
Veg_Cutting::Veg_Cutting() : DishScreen({.menuForm = verticalMenu, .handZ = 0, .burstZ = 50000, .backKeyClicks = false})
{
}

void Veg_Cutting::TouchOnSprite()
{
    if (menu.tap() || banner.tap() || tapStickIcon() || tapStick() || tapTopSlice() || eating.tap() || tapVegetables())
        return;
    tapCheese();
}

void Veg_Cutting::InstructionCall()
{
    CallSound("NowCuttingVegetable.mp3");
}
} // namespace sandwich

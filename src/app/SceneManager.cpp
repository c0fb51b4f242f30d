/*
 * Gives the game one call for each screen, so that code which leaves a screen need not include the
 * header of the next one. Each call goes through switchTo(), which builds the new screen at once
 * but has it take over when the frame ends. The caller's screen is therefore still there when the
 * call returns, and its remaining code runs as usual.
 */
#include "services/SceneManager.h"

#include "app/SwitchScreen.h"
#include "dishes/burger/BurgerScreen.h"
#include "dishes/burger/Veg_CuttingBurger.h"
#include "dishes/cake/CakeScreen.h"
#include "dishes/crepes/Crepes_Screen.h"
#include "dishes/cupcake/Cup_cake.h"
#include "dishes/doughnut/DoughnutScreen.h"
#include "dishes/gingerbread/Gingerbread.h"
#include "dishes/hotdog/HotDogScreen.h"
#include "dishes/pizza/PizzaScreen.h"
#include "dishes/sandwich/PlayAreaSandwish.h"
#include "dishes/sandwich/Veg_Cutting.h"
#include "dishes/waffles/Waffles_Screen.h"
#include "shell/ChooseBunch.h"
#include "shell/MainMenu.h"

void SceneManager::OnMainMenu()
{
    switchTo<MainMenu>();
}

void SceneManager::OnChooseBunch()
{
    switchTo<ChooseBunch>();
}

void SceneManager::OnPizzaScreen()
{
    switchTo<pizza::PizzaScreen>();
}

void SceneManager::OnCakeScreen()
{
    switchTo<cake::CakeScreen>();
}

void SceneManager::OnDoughnutScreen()
{
    switchTo<doughnut::DoughnutScreen>();
}

void SceneManager::OnBurgerScreen()
{
    switchTo<burger::BurgerScreen>();
}

// The second half of the burger. BurgerScreen::goOn() comes here at Fried or Grilled, so both ways
// of cooking meet again.
void SceneManager::OnVeg_CuttingBurger()
{
    switchTo<burger::Veg_CuttingBurger>();
}

void SceneManager::OnPlayAreaSandwish()
{
    switchTo<sandwich::PlayAreaSandwish>();
}

void SceneManager::OnVeg_Cutting()
{
    switchTo<sandwich::Veg_Cutting>();
}

void SceneManager::OnHotDogScreen()
{
    switchTo<hotdog::HotDogScreen>();
}

void SceneManager::OnCup_cake()
{
    switchTo<cupcake::Cup_cake>();
}

void SceneManager::OnGingerbread()
{
    switchTo<gingerbread::Gingerbread>();
}

void SceneManager::OnCrepes_Screen()
{
    switchTo<crepes::Crepes_Screen>();
}

void SceneManager::OnWaffles_Screen()
{
    switchTo<waffles::Waffles_Screen>();
}

#pragma once

/// The only way to change screens. Each entry builds its screen, which takes over when the frame ends.
/// The entries are defined in app/, the one layer that knows every screen.
struct SceneManager
{
    static void OnMainMenu();
    static void OnChooseBunch();

    static void OnPizzaScreen();
    static void OnCakeScreen();
    static void OnDoughnutScreen();
    static void OnBurgerScreen();
    static void OnVeg_CuttingBurger();
    static void OnPlayAreaSandwish();
    static void OnVeg_Cutting();
    static void OnHotDogScreen();
    static void OnCup_cake();
    static void OnGingerbread();
    static void OnCrepes_Screen();
    static void OnWaffles_Screen();
};

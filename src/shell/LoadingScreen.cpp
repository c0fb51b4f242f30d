/*
 * Shows the title pulsing between 0.9 and full size over a backdrop, and asks for the main menu
 * 2.5 seconds after init.
 */
#include "shell/LoadingScreen.h"

#include "services/InterfaceJNI.h"
#include "services/SceneManager.h"

bool LoadingScreen::init()
{
    addBackdrop("Lodding.png");
    Sprite& title = add({.picture = "Spalsh_Title.png", .at = at(568, 320), .z = 2});
    title.animate().scaleTo(fit(0.9), 0.5s).scaleTo(fit(), 0.5s).forever();

    schedule(2.5s, CallMainMenu);
    InterfaceJNI::BannerHide();
    return true;
}

void LoadingScreen::CallMainMenu()
{
    SceneManager::OnMainMenu();
}

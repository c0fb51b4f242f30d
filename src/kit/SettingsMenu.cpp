/*
 * Runs a fold-out button menu. A tap on any button but Back goes through press, which toggles the
 * menu, while Back leaves for the chooser. Both open and close begin with startMoving, which
 * cancels older movement and raises the moving flag, and both end with a timed callback that
 * lowers it.
 */
#include "kit/SettingsMenu.h"

#include "services/InterfaceJNI.h"
#include "services/SceneManager.h"

namespace
{
// Must equal the number of buttons in inSlotOrder, since the waits in close and the end of the
// lock are counted from it.
constexpr int lastSlot = 4;
constexpr Seconds hop = 0.3s;
} // namespace

SettingsMenu::SettingsMenu(GameScreen& owner, MenuForm shape, int z) :
    screen(owner),
    form(shape),
    shareButton(addButton("BT_Share.png", z)),
    rateButton(addButton("BT_like.png", z)),
    musicButton(addButton("BT_On_Music.png", z)),
    backButton(addButton("BT_Back.png", z)),
    settingsButton(addButton("BT_setting.png", z))
{
    SoundCheck();
}

Sprite& SettingsMenu::addButton(std::string_view picture, int z) const
{
    return screen.add({.picture = picture, .at = slot(0), .z = z});
}

Vec2 SettingsMenu::slot(int number) const
{
    return screen.at(form.menuOrigin + form.menuStep * static_cast<float>(number));
}

void SettingsMenu::bringToFront() const
{
    Group{shareButton, rateButton, musicButton, backButton, settingsButton}.setZ(settingsButton.z());
}

bool SettingsMenu::tap()
{
    // Tested first because the folded buttons all lie in slot 0, under this one.
    if (screen.tapped(settingsButton))
        press(settingsButton);
    else if (screen.tapped(rateButton))
    {
        press(rateButton);
        InterfaceJNI::RateGame();
    }
    else if (screen.tapped(shareButton))
    {
        InterfaceJNI::Share();
        press(shareButton);
    }
    else if (screen.tapped(backButton))
    {
        bounce(backButton);
        CallSound("PlayButton.mp3");
        InterfaceJNI::IntertialCall();
        SceneManager::OnChooseBunch();
    }
    else if (screen.tapped(musicButton))
    {
        MusicToggle();
        press(musicButton);
    }
    else
        return false;
    return true;
}

void SettingsMenu::press(Sprite& button)
{
    hushAndClick();
    MenuAnimation();
    // Comes last because startMoving, called by the toggle, would stop the bounce of a button in
    // inSlotOrder.
    bounce(button);
}

void SettingsMenu::bounce(Sprite& button) const
{
    screen.bounce(button, 0.85, 0.15s);
}

void SettingsMenu::MusicToggle()
{
    music::switchOn(!music::isOn());
    SoundCheck();
}

void SettingsMenu::SoundCheck()
{
    musicButton.setPicture(music::isOn() ? "BT_On_Music.png" : "BT_Off_Music.png");
}

void SettingsMenu::MenuAnimation()
{
    menuOpen ? close() : open();
}

void SettingsMenu::open()
{
    startMoving();
    menuOpen = true;
    bounce(settingsButton);
    int home = 0;
    for (Node* button : inSlotOrder)
    {
        Timeline& way = button->animate();
        ++home;
        for (int number = 1; number <= home; ++number)
            way.moveTo(slot(number), hop);
    }
    // The farthest button needs four hops, so the lock lifts after 1.2 seconds.
    shareButton.animate().wait(hop * lastSlot).then([this] { moving = false; });
}

/// The buttons fold back as a train, each joining as the farthest reaches it.
void SettingsMenu::close()
{
    startMoving();
    menuOpen = false;
    int home = 0;
    for (Node* button : inSlotOrder)
    {
        ++home;
        // Share starts at once and Back waits three hops, 0.9 seconds. With its hop to slot 1 and
        // one more to slot 0, Back ends at 1.5 seconds, together with Share.
        Timeline& way = button->animate().wait(hop * (lastSlot - home));
        for (int number = home; number >= 0; --number)
            way.moveTo(slot(number), hop);
    }
    shareButton.animate().wait(hop * (lastSlot + 1)).then([this] { moving = false; });
}

/// A dish may open the menu while it is closing, and the older movement must not have the last word.
void SettingsMenu::startMoving()
{
    // This also drops a pending callback on the share button, which would otherwise lower the flag
    // too early.
    inSlotOrder.stopAnimations();
    // A bounce that was cut short would leave its button shrunken.
    inSlotOrder.setScale(screen.fit());
    moving = true;
}

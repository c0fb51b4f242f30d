#pragma once

#include "kit/GameScreen.h"

/// Where the settings button stands, and how far apart the others stand when they are out.
struct MenuForm
{
    Vec2 menuOrigin;
    Vec2 menuStep;
};

constexpr MenuForm horizontalMenu{{45, 590}, {80, 0}};
constexpr MenuForm verticalMenu{{45, 590}, {0, -80}};

/// The button in a dish's top-left corner that fans out Back, Music, Rate and Share.
class SettingsMenu
{
public:
    SettingsMenu(GameScreen& owner, MenuForm shape, int z);

    /// True if the screen's present tap was on one of the buttons.
    bool tap();

    /// Opens a closed menu and closes an open one.
    void MenuAnimation();
    /// Fans the buttons out, wherever they are.
    void open();

    /// The menu's own lock on touch, apart from the screen's, so that neither can lift the other.
    [[nodiscard]] bool isMoving() const { return moving; }

    void bringToFront() const;

private:
    Sprite& addButton(std::string_view picture, int z) const;
    [[nodiscard]] Vec2 slot(int number) const;
    void close();
    void startMoving();
    void press(Sprite& button);
    void bounce(Sprite& button) const;
    void MusicToggle();
    void SoundCheck();

    GameScreen& screen;
    MenuForm form;
    Sprite& shareButton;
    Sprite& rateButton;
    Sprite& musicButton;
    Sprite& backButton;
    Sprite& settingsButton;
    Group inSlotOrder{backButton, musicButton, rateButton, shareButton};
    bool menuOpen = false;
    bool moving = false;
};

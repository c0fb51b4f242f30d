/*
 * Declares a screen that is built largely by its member initialisers, so the order of the members
 * matters.
 */
#pragma once

#include "engine/Skeleton.h"
#include "kit/StarLoop.h"

/// The title screen: the cook behind his counter, and the Play button.
class MainMenu final : public GameScreen
{
public:
    MainMenu();

private:
    bool init() override;
    void TouchOnSprite() override;
    void BackKeyHandler() override;

    engine::Skeleton& addCookAndCounter();
    Sprite& addPlayButton();
    void addTitle();
    void play();
    void JumpAnim();
    void IdealAnim();
    static void CallMethod();

    // Must stand before playButton, whose initialiser already places sprites with it.
    const Mapping GetPositionMinAllSet =
        layout.keepingAspect(616).shiftedIf(layout.isTabletOfWidth({1024, 2048}), {0, 100});

    // Stands before the buttons so that its backdrops are added first and lie beneath them.
    engine::Skeleton& cook = addCookAndCounter();
    Sprite& likeButton = add({.picture = "Spalsh_BT_Like.png", .at = at(1067, 591)});
    Sprite& moreButton = add({.picture = "Spalsh_BT_More.png", .at = at(1045, 361)});
    Sprite& playButton = addPlayButton();
    StarLoop stars{*this, at, 10};
};

/*
 * Sets out the title screen and leads from it to the chooser, or out of the game on the back key.
 * The member initialisers and the constructor place the pictures, then init starts the cook's idle
 * loop, the sound and, a little later, the stars and touch. A tap on Play runs a short show before
 * the screen changes.
 */
#include "shell/MainMenu.h"

#include "engine/Runtime.h"
#include "services/InterfaceJNI.h"
#include "services/SceneManager.h"

namespace
{
struct Placed
{
    std::string_view picture;
    Vec2 point;
};

constexpr Placed titleWords[] = {
    {"Spl_Title.png", {599, 573}}, {"Spalsh_Title2.png", {554, 499}}, {"Spalsh_Title3.png", {597, 403}}};

constexpr Placed foreground[] = {{"Spl_Tree.png", {1, 315}},
                                 {"Spl_Food_1.png", {506, 192}},
                                 {"Spl_Food_2.png", {246, 192}},
                                 {"Spl_Food_3.png", {1003, 192}}};
} // namespace

MainMenu::MainMenu()
{
    addTitle();
    for (const auto& [picture, point] : foreground)
        add({.picture = picture, .at = GetPositionMinAllSet(point), .z = 3});
}

engine::Skeleton& MainMenu::addCookAndCounter()
{
    addBackdrop("Spalsh_Bg.png");
    auto& character = addChild(std::make_unique<engine::Skeleton>("santa_animation.json", "santa_animation.atlas"));
    character.setPosition(at(200, 152));
    character.setScale(fit());
    // Added after the cook, so that the counter is drawn in front of him. It keeps the backdrop's
    // stretch and only moves down from the middle.
    addBackdrop("BG_Spalsh1.png").setPosition(at(568, 156));
    return character;
}

Sprite& MainMenu::addPlayButton()
{
    Sprite& jelly = add({.picture = "PLay_BT1.png", .at = GetPositionMinAllSet(757, 140)});
    // A jump to its own position with a negative height dips and returns, so nothing drifts. One
    // round takes 1.1 seconds against the button's 1, which lets the two slip in and out of step.
    jelly.animate().jumpTo(jelly.position(), -10, 1s).with().scaleTo(fit(0.87), 1s).scaleTo(fit(), 0.1s).forever();

    Sprite& button = add({.picture = "Play_BT.png", .at = GetPositionMinAllSet(757, 245)});
    button.animate().jumpTo(button.position(), 30, 1s).forever();
    return button;
}

void MainMenu::addTitle()
{
    Group words;
    for (const auto& [picture, point] : titleWords)
        words.add(add({.picture = picture, .at = GetPositionMinAllSet(point), .z = 1}));
    // The words are squashed in height, then in width, and rest for a moment before they recover,
    // a round of 4.75 seconds.
    words.animate().scaleTo(fit(1, 0.95), 1.5s).scaleTo(fit(0.95, 1), 1.5s).wait(0.25s).scaleTo(fit(), 1.5s).forever();
}

bool MainMenu::init()
{
    IdealAnim();
    animate().wait(1.1s).then([this] { TouchEnable(true); });
    scheduleOnce(1s, [this] { stars.StarAnimation_1(); });
    CallSound("TitleGame.mp3");
    InterfaceJNI::BannerHide();
    return true;
}

void MainMenu::TouchOnSprite()
{
    if (tapped(playButton))
        play();
    else if (tapped(moreButton))
    {
        CallSound("test10.mp3");
        InterfaceJNI::MoreGame();
    }
    else if (tapped(likeButton))
    {
        CallSound("test10.mp3");
        InterfaceJNI::RateGame();
    }
}

void MainMenu::play()
{
    JumpAnim();
    CallSound("test10.mp3");
    // Keeps a second tap from starting the show again during the 1.5 seconds before the change.
    TouchEnable(false);
    bounce(playButton, 0.8, 0.3s);
    CallPartical(playButton.position(), "explosion_0.plist");
    animate().wait(1.5s).then(CallMethod);
}

void MainMenu::JumpAnim()
{
    cook.play("animation", engine::Skeleton::Play::Once);
    // The idle loop takes over after half a second, well before the screen changes.
    animate().wait(0.5s).then([this] { IdealAnim(); });
}

void MainMenu::IdealAnim()
{
    cook.play("Idl", engine::Skeleton::Play::Looping);
}

void MainMenu::CallMethod()
{
    SceneManager::OnChooseBunch();
}

void MainMenu::BackKeyHandler()
{
    hushAndClick();
    engine::runtime().quit();
}

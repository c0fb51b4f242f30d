/*
 * Plays a plain dish through a simulated player and checks its settings menu: where the buttons
 * rest, how long touch stays locked, what sounds and how the menu's lock gets on with the dish's
 * own. The tests build on openMenu, which returns with the buttons out, touch back on and the
 * sounds so far thrown away, so a later takeSounds tells just what followed. Positions are design
 * points that go through cook.at, which lets the same check serve other window sizes.
 */
#include "kit/PlainDish.h"

using namespace support;

namespace
{
constexpr DishStyle column{.menuForm = verticalMenu};
constexpr DishStyle wideRow{.menuForm = {{58, 585}, {90, 0}}};
constexpr DishStyle quietExit{.backKeyClicks = false};

/// The buttons stand at these design points: Back, Music, Rate and Share.
void expectButtonsAt(const Cook& cook, const std::array<Vec2, 4>& points)
{
    constexpr std::array buttons{"BT_Back.png", "BT_On_Music.png", "BT_like.png", "BT_Share.png"};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_THAT(cook.boxOf(buttons.at(i)).centre(), IsNear(cook.at(points.at(i).x, points.at(i).y)))
            << buttons.at(i);
}

void expectRowAt(const Cook& cook, float back, float music, float rate, float share)
{
    expectButtonsAt(cook, {{{back, 590}, {music, 590}, {rate, 590}, {share, 590}}});
}

void openMenu(Cook& cook)
{
    // The order matters: the sounds are dropped last, once the buttons have stopped.
    cook.tap("BT_setting.png");
    cook.waitForTouch();
    cook.takeSounds();
}

using Menu = OnPlainDish;
} // namespace

TEST_F(Menu, FansOutAndFoldsBackAsATrainWithTouchLocked)
{
    cook.tap("BT_setting.png");
    EXPECT_THAT(cook.takeSounds(), ElementsAre(Player::hush, "PlayButton.mp3"));
    // This drag falls within the opening, so neither a tap nor a move may reach the dish.
    cook.drag({500, 300}, {510, 300});
    EXPECT_EQ(dish.taps + dish.moves, 0);
    cook.waitForTouch();
    expectRowAt(cook, 125, 205, 285, 365);

    // Closing goes in two stages: after 0.9 s the outer buttons have gathered on Music at 205, and
    // the 0.6 s left bring the whole train home to 45, which makes 1.5 s.
    dish.menu.MenuAnimation();
    cook.wait(0.9s);
    expectRowAt(cook, 125, 205, 205, 205);
    EXPECT_THAT(secondsLocked(cook), IsAbout(0.6));
    expectRowAt(cook, 45, 45, 45, 45);

    // Opening runs the other way and is quicker: 0.6 s to pull the train out to 125 and 205, and
    // 0.6 s to spread it.
    dish.menu.MenuAnimation();
    cook.wait(0.6s);
    expectRowAt(cook, 125, 205, 205, 205);
    EXPECT_THAT(secondsLocked(cook), IsAbout(0.6));
}

TEST(MenuForms, AreStretchedOverTheWindow)
{
    Cook cook({2048, 1536});
    enter<PlainDish<column>>();
    openMenu(cook);
    expectButtonsAt(cook, {{{45, 510}, {45, 430}, {45, 350}, {45, 270}}});

    // The form's first pair is where the buttons start and the second the step between them: Back
    // stands at 58 + 90 = 148, Music at 238, and so on, all at height 585.
    enter<PlainDish<wideRow>>();
    openMenu(cook);
    expectButtonsAt(cook, {{{148, 585}, {238, 585}, {328, 585}, {418, 585}}});
}

TEST_F(Menu, DoesNotUnlockADishThatLockedItselfMeanwhile)
{
    // The first tap on the gear opens the menu and the second closes it, so both movements are
    // tried.
    for (const char* movement : {"opening", "closing"})
    {
        cook.tap("BT_setting.png");
        dish.TouchEnable(false);
        // Three seconds outlast either movement, so the menu has had its chance to give touch
        // back.
        cook.wait(3s);
        cook.tapAt({500, 300});
        EXPECT_EQ(dish.taps, 0) << movement;
        dish.TouchEnable(true);
    }
    cook.tapAt({500, 300});
    EXPECT_EQ(dish.taps, 1) << "the dish's guard is a flag, not a count";
}

TEST_F(Menu, IsNotUnlockedByTheDish)
{
    cook.tap("BT_setting.png");
    // Had this call reached the menu's own lock, touch would be back at once and not after the
    // full 1.2 s.
    dish.TouchEnable(true);
    EXPECT_THAT(secondsLocked(cook), IsAbout(1.2));
}

TEST_F(Menu, OpenedByTheDishEndsOpenWhateverItWasDoing)
{
    openMenu(cook);
    dish.menu.open();
    cook.waitForTouch();
    expectRowAt(cook, 125, 205, 285, 365);

    // Both moments lie within the 1.5 s of closing, one near its start and one in its second
    // stage.
    for (const Seconds intoClosing : {0.1s, 1.0s})
    {
        cook.tap("BT_like.png");
        cook.wait(intoClosing);
        dish.menu.open();
        EXPECT_THAT(secondsLocked(cook), IsAbout(1.2));
        // An old closing that was still running would have folded the buttons by now.
        cook.wait(1s);
        expectRowAt(cook, 125, 205, 285, 365);
        // Back was not tapped, so its size shows whether Rate kept any scaling from its tap.
        EXPECT_THAT(cook.boxOf("BT_like.png").size(), IsNear(cook.boxOf("BT_Back.png").size()));
    }
}

TEST_F(Menu, ClosesAfterRateAndShare)
{
    for (const char* button : {"BT_like.png", "BT_Share.png"})
    {
        openMenu(cook);
        cook.tap(button);
        EXPECT_THAT(cook.takeSounds(), ElementsAre(Player::hush, "PlayButton.mp3"));
        EXPECT_THAT(secondsLocked(cook), IsAbout(1.5));
        expectRowAt(cook, 45, 45, 45, 45);
    }
}

TEST_F(Menu, SwitchesTheMusicForEveryDishAndLeavesEffectsAlone)
{
    openMenu(cook);
    cook.tap("BT_On_Music.png");
    EXPECT_EQ(cook.music(), std::nullopt);
    EXPECT_TRUE(cook.sees("BT_Off_Music.png"));
    EXPECT_THAT(cook.takeSounds(), ElementsAre(Player::hush, "PlayButton.mp3"));
    EXPECT_THAT(secondsLocked(cook), IsAbout(1.5));

    cook.back();
    cook.takeSounds();
    // A newly entered dish still plays effects but stays without music, so the switch outlasts the
    // dish it was used in.
    enter().RandomSound();
    EXPECT_THAT(cook.takeSounds(), ElementsAre("Excellent.mp3"));
    EXPECT_EQ(cook.music(), std::nullopt);

    openMenu(cook);
    cook.tap("BT_Off_Music.png");
    EXPECT_EQ(cook.music(), "MainSound.mp3");
    EXPECT_TRUE(cook.sees("BT_On_Music.png"));
}

TEST_F(Menu, BackLeavesWithoutCuttingPraiseShort)
{
    openMenu(cook);
    cook.tap("BT_Back.png");
    EXPECT_EQ(cook.screen(), "ChooseBunch");
    // The other buttons hush what is playing before they click, and Back must not.
    EXPECT_THAT(cook.takeSounds(), ElementsAre("PlayButton.mp3"));
}

TEST(BackKey, LeavesALockedDishWithOrWithoutAClick)
{
    Cook cook;
    enter().Ads_LoadingCall();
    cook.back();
    EXPECT_EQ(cook.screen(), "ChooseBunch");
    EXPECT_THAT(cook.takeSounds(), ElementsAre(Player::hush, "PlayButton.mp3"));

    enter<PlainDish<quietExit>>().menu.open();
    cook.back();
    // The long wait gives a late click, or the rest of the menu's movement, time to show itself.
    cook.wait(6s);
    EXPECT_EQ(cook.screen(), "ChooseBunch");
    EXPECT_THAT(cook.takeSounds(), IsEmpty());
}

/*
 * Checks what the kit lays over a dish: the loading cover, the popup with its words and the banner
 * that invites to eat. Each is shown with a call-back that notes the dish's step, so the tests can
 * tell both when the dish may go on and that it is told so once. Touch is locked meanwhile, and
 * much of the checking is about how long the lock lasts and who has the last word on it. The plain
 * dish does nothing to the lock itself, so a change comes from the overlay or from the test.
 */
#include "kit/EatBanner.h"
#include "kit/PlainDish.h"

using namespace support;

namespace
{
using Cover = OnPlainDish;
using Popup = OnPlainDish;
using Banner = OnPlainDish;

/// Has a sprite of its own at the z of each thing that the kit sets out.
class CrowdedDish : public PlainDish<>
{
    // Members of a derived class are built after its base, so these sprites join the scene after
    // those that the dish sets out in its constructor. Order of adding alone would therefore not
    // keep the overlays on top.
    Group own{add({.picture = "Star_2.png", .at = at(568, 320), .z = usualStyle.menuZ}),
              add({.picture = "Arrow.png", .at = at(568, 320), .z = usualStyle.handZ}),
              add({.picture = "Play_BT.png", .at = at(568, 320), .z = usualStyle.popupZ}),
              add({.picture = "Spl_Title.png", .at = at(568, 320), .z = usualStyle.coverZ})};
};
} // namespace

TEST_F(Cover, HidesTheDishForFiveSecondsEachTimeAndThenLetsItGoOn)
{
    // The second round proves that the cover can be used again, and that it goes on with the step
    // of that moment and not with the first one.
    for (const int step : {0, 25})
    {
        dish.step = step;
        dish.Ads_LoadingCall();
        EXPECT_THAT(cook.boxOf("Lodding.png").size(), IsNear(cook.window()));
        EXPECT_FALSE(cook.sees("Spalsh_Title.png")) << "the title grows from nothing";
        cook.wait(1s);
        EXPECT_TRUE(cook.isDrawnOver("Spalsh_Title.png", "Lodding.png"));

        // One second has gone already, so 4 more make the five.
        EXPECT_THAT(secondsLocked(cook), IsAbout(4));
        cook.wait(6s);
        EXPECT_FALSE(cook.sees("Lodding.png") || cook.sees("Spalsh_Title.png"));
    }
    EXPECT_THAT(dish.stepsInstructed, ElementsAre(0, 25));
}

TEST_F(Cover, CanBeShortAndStillAndLeaveTouchToTheDish)
{
    dish.cover.show(dish.instruct(), {.time = 2s, .wobbles = false});
    cook.wait(1.1s);
    // Measured once the title has stopped growing. Half a second later a wobbling title would have
    // another size.
    const Vec2 grown = cook.boxOf("Spalsh_Title.png").size();
    cook.wait(0.5s);
    EXPECT_THAT(cook.boxOf("Spalsh_Title.png").size(), IsNear(grown));

    // 1.1 + 0.5 + 0.4 make the 2 s asked for.
    EXPECT_THAT(secondsUntil(cook, [&] { return !dish.stepsInstructed.empty(); }), IsAbout(0.4));
    // The dish has been told to go on, yet touch is still locked: this way of showing the cover
    // leaves unlocking to the dish.
    EXPECT_FALSE(cook.canTouch());
}

TEST_F(Popup, ShowsItsWordsBetweenTwoSoundsAndThenGoesOn)
{
    dish.popup.show({.text = "Tap to eat...."}, dish.instruct());
    cook.wait(3.6s);
    EXPECT_EQ(cook.text(), "Tap to eat....");
    EXPECT_TRUE(cook.isDrawnOver("Alert_Task.png", "BG_CompleteQuestion.png"));
    EXPECT_THAT(cook.takeSounds(), ElementsAre("pop_up_open.mp3"));
    EXPECT_THAT(dish.stepsInstructed, IsEmpty());

    // The lock ends 3.6 + 0.8 = 4.4 s after the popup was asked for. The words go at once, but the
    // board needs about 0.6 s more to leave.
    EXPECT_THAT(secondsLocked(cook), IsAbout(0.8));
    EXPECT_THAT(cook.takeSounds(), ElementsAre("pop_up_close.mp3"));
    EXPECT_EQ(cook.text(), "");
    EXPECT_THAT(dish.stepsInstructed, ElementsAre(0));
    EXPECT_THAT(secondsUntil(cook, [&] { return !cook.sees("BG_CompleteQuestion.png"); }), IsAbout(0.6));

    // Shown without a call-back, which has to be allowed. The delay comes on top: 0.9 + 4.5 = 5.4
    // s, one more than before.
    dish.popup.show({.text = "Again", .delay = 1s});
    cook.wait(0.9s);
    EXPECT_FALSE(cook.sees("BG_CompleteQuestion.png") || cook.sees("Alert_Task.png"));
    EXPECT_THAT(secondsLocked(cook), IsAbout(4.5));
    EXPECT_THAT(cook.missing(), IsEmpty());
}

TEST_F(Popup, LeavesTheLastWordOnTouchToTheDishOnlyWhenItClosesDirectly)
{
    // A call-back that locks touch shows who acts last, the popup or the dish.
    const auto lock = [this] { dish.TouchEnable(false); };
    dish.popup.show({.text = "Direct"}, lock);
    cook.wait(6s);
    // On a direct close the popup frees touch before it calls back, so the dish's lock stands.
    EXPECT_FALSE(cook.canTouch());

    dish.popup.show({.text = "Delayed", .close = Instruction::Close::Delayed}, lock);
    // On a delayed close touch comes free in spite of the call-back's lock, so here the popup has
    // the last word, 1 s later than the 4.4 s of a direct close.
    EXPECT_THAT(secondsLocked(cook), IsAbout(5.4));
}

TEST_F(Banner, SlidesInWithTouchLockedAndGoesWhenTapped)
{
    EatBanner banner(dish, {568, 750});
    banner.slideTo({568, 555}, dish.instruct());
    EXPECT_THAT(secondsLocked(cook), IsAbout(0.5));
    EXPECT_THAT(dish.stepsInstructed, ElementsAre(0));
    EXPECT_THAT(cook.boxOf("New_TaoToEat.png").centre(), IsNear(Vec2(568, 555)));

    // Each tap is first made in the window, then the banner is asked whether it was meant. A tap
    // beside it must be left for the food.
    cook.tapAt({568, 300});
    EXPECT_FALSE(banner.tap());
    cook.tapAt({568, 555});
    EXPECT_TRUE(banner.tap());
    EXPECT_FALSE(cook.sees("New_TaoToEat.png"));
    // The finger is still where the banner was, so a hidden banner has to refuse by itself.
    EXPECT_FALSE(banner.tap()) << "gone, it takes no bites away from the food";
}

TEST_F(Banner, ServesTheMealEvenIfTappedAwayOnItsWay)
{
    EatBanner banner(dish, {568, 750});
    banner.slideTo({568, 555}, dish.instruct());
    cook.wait(0.2s);
    dish.TouchEnable(true); // as a dish's own call-back might
    // The banner is somewhere between its two places, so it is tapped where it is drawn at the
    // moment.
    cook.tapAt(cook.boxOf("New_TaoToEat.png").centre());
    ASSERT_TRUE(banner.tap());
    cook.wait(0.5s);
    // The call-back belongs to the slide and not to the banner being seen. If tapping it away
    // cancelled the slide, the meal would never be served.
    EXPECT_THAT(dish.stepsInstructed, ElementsAre(0));
    EXPECT_TRUE(cook.canTouch());
}

TEST(Overlays, LieOverADishsOwnSpritesOfTheSameZ)
{
    Cook cook;
    auto& dish = enter<CrowdedDish>();
    dish.hand.show({{100, 100}, {200, 100}, 1s});
    dish.popup.show({.text = "Hello"});
    dish.Ads_LoadingCall();
    // Gives the overlays time to come in, as some of them are not in view at once.
    cook.wait(1s);
    EXPECT_TRUE(cook.isDrawnOver("BT_Share.png", "Star_2.png"));
    EXPECT_TRUE(cook.isDrawnOver("BT_setting.png", "BT_Back.png"));
    EXPECT_TRUE(cook.isDrawnOver("Hand.png", "Arrow.png"));
    EXPECT_TRUE(cook.isDrawnOver("BG_CompleteQuestion.png", "Play_BT.png"));
    EXPECT_TRUE(cook.isDrawnOver("Lodding.png", "Spl_Title.png"));
}

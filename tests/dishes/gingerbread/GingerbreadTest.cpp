/*
 * Plays the gingerbread dish as a child would and checks what is seen, heard and unlocked on the
 * way. The parameterised test goes from the dough to the last bite on each window that
 * OnEveryWindow supplies, while the plain tests build their own Cook and go just as far as the
 * rule they check. The stage helpers have to be called in the dish's order, dough, rolling, tray,
 * oven, icing, because each one starts from the step that the one before it leaves behind.
 */
#include "dishes/Tasting.h"
#include "dishes/gingerbread/GingerbreadPlay.h"

using namespace support;
using namespace gingerbread;

namespace
{
using GingerbreadPlay = OnEveryWindow;
}

TEST_P(GingerbreadPlay, IsMadeAndEatenByDoingWhatTheHandShows)
{
    makeDough(cook);
    EXPECT_TRUE(cook.sitsIn("GingerbreadBig_Bowl_Mix7.png", "Big_Bowl1_Morvak.png"));
    EXPECT_FALSE(cook.sees("Big_Bowl_egg.png") || cook.sees("Pan_items3.png")) << "all is mixed in";
    EXPECT_FALSE(cook.sees("Gingerbreaddish_Fry.png") || cook.sees("GingerbreadCutter.png")) << "they wait unseen";

    rollAndCut(cook);
    EXPECT_EQ(cook.count("GingerbreadRolling_Cutting4.png"), 3);
    EXPECT_TRUE(cook.sitsIn("GingerbreadRolling_Cutting4.png", "GingerbreadFlour_Rolling4.png"));
    EXPECT_FALSE(cook.sees("Big_Bowl1_Morvak.png") || cook.sees("GingerbreadRollng.png"));

    fillTray(cook);
    putInOven(cook);
    // Asked straight after the oven is started, while touch is locked and the three cookies still
    // wear their raw picture; the three seconds waited below are enough for them to change to the
    // baked one.
    EXPECT_FALSE(cook.canTouch());
    EXPECT_TRUE(cook.sitsIn("Gingerbreaddish_Fry.png", "Oven2.png"));
    EXPECT_TRUE(cook.isDrawnOver("Oven2.png", "Gingerbreaddish_Fry.png"));
    EXPECT_EQ(cook.count("Gingerbreaddish_Fry_a.png"), 3) << "they are raw until the oven has been on";
    cook.wait(3s);
    cook.look("baking");
    EXPECT_EQ(cook.count("Gingerbreaddish_Fry_Aftre.png"), 3);
    takeOut(cook);
    EXPECT_EQ(cook.music(), "MainSound.mp3");
    EXPECT_FALSE(cook.sees("Oven1.png") || cook.sees("Gingerbreaddish_Fry.png"));

    // Three different icings, one for each cookie, so that the checks below can find each cookie
    // by the picture it wears.
    for (const int icon : {1, 7, 3})
        decorate(cook, icon);
    cook.waitFor("Alert_Task.png");
    cook.wait(1s);
    cook.look("prompt");
    EXPECT_EQ(cook.text(), "Tap to eat....");
    EXPECT_TRUE(cook.sitsIn("GingerbreadDecoretion1.png", "New_hotdog_Dish.png"));
    EXPECT_TRUE(cook.sitsIn("GingerbreadDecoretion3.png", "New_hotdog_Dish.png"));
    // Read while the prompt is up, before the step turns to Eating; the tasting below then bites
    // at this point.
    const Vec2 tummy = cook.boxOf("GingerbreadDecoretion7.png").centre();

    cook.waitForStep(Eating);
    cook.wait(1s);
    cook.look("served");
    Tasting(cook, tummy).expectWholeMeal(Eaten);
    EXPECT_THAT(cook.boxOf("BT_Share.png").centre(), IsNear(cook.at(45, 590))) << "the menu has shut again";
    EXPECT_GT(cook.eatWhatShows(), 3);
}
RUN_ON_EVERY_WINDOW(GingerbreadPlay);

TEST(Gingerbread, HasNoDeadEnd)
{
    EXPECT_THAT(deadEnds(dishes::gingerbread), IsEmpty());
}

TEST(Gingerbread, AnIngredientMayBeTappedWhileItSlidesIn)
{
    Cook cook;
    cook.choose(dishes::gingerbread);
    // The inner loop has no increment. It snatches once and goes on snatching while touch is still
    // free, so it ends on the first tap that is taken, which locks touch.
    for (const char* ingredient : ingredients)
    {
        // Some take no tap until they have arrived.
        for (cook.snatch(ingredient); cook.canTouch();)
            cook.snatch(ingredient);
        // Noted once the tap has been taken. If the interrupted slide still counted as an arrival
        // a second later, the step would have moved on or the hand would be showing.
        const auto busy = cook.step();
        cook.wait(1s);
        EXPECT_EQ(cook.step(), busy) << ingredient;
        EXPECT_FALSE(cook.sees("Hand.png")) << ingredient;
    }
    cook.waitForStep(AwaitDough);
}

TEST(Gingerbread, CookiesAreLiftedInOrderAndCannotBeChosenAtTheOven)
{
    Cook cook;
    makeDough(cook);
    rollAndCut(cook);
    cook.waitForStep(AwaitFirstCookie);
    // A tap away from the cookie that is due must leave the step as it was.
    cook.tapAt({645, 298});
    EXPECT_EQ(cook.step(), AwaitFirstCookie);

    fillTray(cook);
    cook.tapHinted("Oven2.png");
    cook.tapHinted("Oven4.png");
    cook.tapHinted("Oven_Button1.png");
    cook.tapHinted("Oven_Button2.png");
    cook.waitForTouch();
    // Throws away what was heard so far, so that the empty list below speaks for the three taps
    // alone.
    cook.takeSounds();
    for (const Vec2 point : {Vec2(835, 268), Vec2(130, 280), Vec2(568, 540)})
        cook.tapAt(point);
    EXPECT_THAT(cook.takeSounds(), IsEmpty());
    EXPECT_EQ(cook.step(), AtOven);
}

TEST(Gingerbread, EachCookieInTurnKeepsTheLastIcingPicked)
{
    Cook cook;
    reachDecorating(cook);
    // Choosing a cookie locks touch for a while, so touch that is still free after a tap means the
    // tap was refused. The next tap, on the first cookie, is taken, hence the wait after it.
    cook.tapAt({300, 280});
    EXPECT_TRUE(cook.canTouch()) << "the third must wait its turn";
    cook.tapAt({110, 280});
    cook.waitForTouch();
    cook.tapAt({550, 300});
    EXPECT_TRUE(cook.canTouch()) << "a plain cookie is not finished";

    for (int icon = 1; icon <= 10; ++icon)
    {
        // The flag is false for icons 1 to 5 and true for 6 to 10, which asks for the page that
        // holds the icon. Icons 1 and 10 lie on different pages, so exactly one of them may show
        // at any time.
        tapArrow(cook, icon > 5);
        EXPECT_NE(cook.sees("GingerbreadPenel_icon1.png"), cook.sees("GingerbreadPenel_icon10.png"));
        cook.tap(numbered("GingerbreadPenel_icon", icon));
        EXPECT_TRUE(cook.sees(numbered("GingerbreadDecoretion", icon)));
    }
    // The same tap that was refused while the cookie was plain now finishes it, as it wears icing
    // 10.
    cook.tapAt({550, 300});
    cook.waitForStep(Decorating);

    // Icon 6 can still be tapped because the panel was left on its second page. The finished
    // cookie must keep icing 10.
    cook.tap("GingerbreadPenel_icon6.png");
    EXPECT_FALSE(cook.sees("GingerbreadDecoretion6.png")) << "with no cookie chosen";
    EXPECT_TRUE(cook.sees("GingerbreadDecoretion10.png"));
    tapAtFingertip(cook, IcingPicked, "choosing");
    EXPECT_FALSE(cook.canTouch()) << "the hand still showed the cookie to choose";
}

TEST(Gingerbread, ThePanelIsDeafOnceTheLastCookieIsFinished)
{
    Cook cook;
    reachDecorating(cook);
    for (const int icon : {2, 4, 5})
        decorate(cook, icon);
    // The panel is tried between the last cookie and the meal, so the taps have to come before the
    // step turns to Eating. Silence shows that neither the icon nor the arrow took its tap.
    cook.waitForStep(Serving);
    cook.takeSounds();
    cook.tap("GingerbreadPenel_icon1.png");
    tapArrow(cook, true);
    EXPECT_THAT(cook.takeSounds(), IsEmpty());
    cook.waitForStep(Eating);
}

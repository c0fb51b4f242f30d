/*
 * Makes and eats the waffles by following the hand, then tries what a child may do out of time:
 * tapping things that are still sliding in, baking at odd frame rates, biting in different places.
 * The helpers from WafflesPlay.h run in a fixed order, dry mix, wet batter, iron, baking, each
 * starting where the one before it stopped, so a test reaches its stage by calling all the earlier
 * ones.
 */
#include "dishes/Tasting.h"
#include "dishes/waffles/WafflesPlay.h"

using namespace support;
using namespace waffles;

using WafflesPlay = OnEveryWindow;

TEST_P(WafflesPlay, AreMadeAndEatenByDoingWhatTheHandShows)
{
    startDryMix(cook);
    EXPECT_FALSE(cook.sees("Egge_2.png") || cook.sees("Waffles_Oven.png") || cook.sees("Spoon_B.png"))
        << "what waits its turn is out of view";
    finishDryMix(cook);
    cook.waitFor("Lodding.png");
    cook.look("cover");
    cook.waitForStep(AwaitMilk);
    EXPECT_FALSE(cook.sees("Baking_Powder_5_1.png") || cook.sees("Waffles_salt1.png")) << "the bowl comes back empty";

    makeWetBatter(cook);
    cook.waitForStep(AwaitIron);
    EXPECT_GE(cook.boxOf("Big_Bowl1_Morvak.png").min.x, 0) << "the bowl steps aside, but stays in the window";
    fillIron(cook);
    cook.look("filled");
    EXPECT_TRUE(cook.sitsIn("Waffles_Oven_Flur1.png", "Oven_Oil.png"));
    EXPECT_TRUE(cook.sitsIn("Waffles_Oven_Flur2.png", "Waffles_Oven2.png"));
    EXPECT_FALSE(cook.sees("Hot_Dog_Bowl1.png") || cook.sees("Big_Bowl1_Morvak.png"));
    bakeWaffles(cook);
    EXPECT_TRUE(cook.sees("Waffles_Oven_Flur1_Finel.png") && cook.sees("Waffles_Oven_Flur2_Finel.png"));

    cook.waitForStep(AwaitTopping);
    cook.look("plated");
    EXPECT_TRUE(cook.isDrawnOver("Hand.png", "F_Dish.png"));
    useInTurn(cook, {"Syrup2.png"}, 1.8s);
    EXPECT_FALSE(cook.sees("Waffles_Oven2.png"));
    EXPECT_TRUE(cook.isDrawnOver("Venila_Dhare_1.png", "Waffles_Finel.png"));
    EXPECT_EQ(cook.count("Waffles_Finel1.png"), 1);
    // The waffles change one after the other: one Waffles_Finel1.png shows 1.8 s after the tap,
    // and two after 2.3 s more.
    cook.wait(2.3s);
    cook.look("syrup");
    EXPECT_EQ(cook.count("Waffles_Finel1.png"), 2);
    EXPECT_TRUE(cook.sitsIn("Waffles_Finel.png", "F_Dish.png"));

    cook.waitForTouch();
    EXPECT_EQ(cook.step(), Eating) << "touch stays off from the syrup to the end of the prompt";
    cook.wait(1s);
    const Vec2 middle = cook.boxOf("F_Dish.png").centre();
    Tasting(cook, middle).expectWholeMeal(Eaten);
    EXPECT_EQ(cook.step(), Eating);
    EXPECT_THAT(cook.boxOf("BT_Back.png").centre(), IsNear(cook.boxOf("BT_setting.png").centre())) << "the menu shuts";
}
RUN_ON_EVERY_WINDOW(WafflesPlay);

TEST(Waffles, HasNoDeadEnd)
{
    EXPECT_THAT(deadEnds(dishes::waffles), IsEmpty());
}

TEST(Waffles, SaltTappedWhileItSlidesInIsShakenAndTheWhiskFollows)
{
    Cook cook;
    startDryMix(cook);
    // Taps the salt before it has settled. The step a second later shows that the end of the slide
    // did not undo the shaking.
    cook.snatch("Nachos_Salt.png");
    cook.wait(1s);
    EXPECT_EQ(cook.step(), ShakingSalt);
    cook.waitForStep(AwaitDryWhisk);
    EXPECT_TRUE(cook.sees("Flour_Mix_Tool.png"));
}

TEST(Waffles, TheIronReachesItsPlaceThoughOpenedOnItsWay)
{
    Cook cook;
    startDryMix(cook);
    finishDryMix(cook);
    makeWetBatter(cook);
    cook.waitForStep(AwaitIron);
    cook.snatch("Waffles_Oven.png");
    cook.wait(1s);
    EXPECT_THAT(cook.boxOf("Waffles_Oven2.png").centre(), IsNear(Vec2(686, 400)));
}

TEST(Waffles, BakeFor25SecondsAndAHundredTicksAtAnyFrameRate)
{
    // A hundred ticks in 25 s are 0.25 s apart. At 3 frames a second a frame lasts 0.33 s, so two
    // ticks can fall due in one frame and neither may be lost; at 144 most frames have none.
    for (const double framesASecond : {3.0, 7.0, 30.0, 60.0, 144.0})
    {
        SCOPED_TRACE(framesASecond);
        Cook cook({2048, 1536});
        reachFilledIron(cook);
        cook.tapHinted("Waffles_Oven2.png");
        const Seconds start = cook.time();
        engine::runtime().setFrameInterval(Seconds(1 / framesASecond));
        cook.takeSounds();

        cook.waitFor("Fish_timerImg_1.png");
        EXPECT_LT(cook.boxOf("Fish_timerImg_1.png").max.y, cook.boxOf("Waffles_Oven.png").min.y);
        cook.waitForTouch();
        // The end can be noticed up to a frame late, so the tolerance grows with the frame: about
        // 0.37 s at 3 frames a second, 0.047 s at 144.
        EXPECT_NEAR((cook.time() - start).count(), 25, 0.04 + 1 / framesASecond);
        EXPECT_FALSE(cook.sees("Fish_timerImg_1.png"));
        // Two seconds past the end, so that a tick too many would be counted as well.
        cook.wait(2s);
        EXPECT_EQ(std::ranges::count(cook.takeSounds(), "ClockSound.mp3"), 100);
    }
}

TEST(Waffles, AreEatenUpWhicheverWayTheChildBites)
{
    for (const std::uint32_t seed : {2u, 3u, 4u})
    {
        Cook cook({1136, 640}, seed);
        EXPECT_NO_THROW(makeWaffles(cook)) << "seed " << seed;
    }
}

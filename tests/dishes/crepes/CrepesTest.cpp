/*
 * Plays the crepe dish through a Cook and checks, between stages, which pictures show, how they
 * sit in one another and which sounds were heard. The parameterised play calls the same stage
 * helpers as makeCrepes, one at a time, so that it can assert between them. The single tests cover
 * taps made early, other seeds and the flight of the fillings. The helpers have to run in order,
 * because one stage starts from the step where the last one stopped.
 */
#include "dishes/Tasting.h"
#include "dishes/crepes/CrepesPlay.h"

using namespace support;
using namespace crepes;

namespace
{
// Returns as soon as the step is Cooking, the last thing fillCrepePan waits for, so the crepe
// still has its frying ahead.
void reachPan(Cook& cook)
{
    startCrepeBatter(cook);
    finishCrepeBatter(cook);
    fillCrepePan(cook);
}

using CrepesPlay = OnEveryWindow;
} // namespace

TEST_P(CrepesPlay, AreMadeAndEatenByDoingWhatTheHandShows)
{
    startCrepeBatter(cook);
    EXPECT_EQ(cook.count("Big_Bowl_egg.png"), 2);
    EXPECT_TRUE(cook.sitsIn("Macaroni_Milk.png", "Pan_Mix.png"));
    EXPECT_FALSE(cook.sees("Egge_1.png") || cook.sees("Flour_Mix_Tool.png") || cook.sees("Stove.png") ||
                 cook.sees("Pan.png") || cook.sees("Spoon_B.png"))
        << "what waits its turn is out of view";
    finishCrepeBatter(cook);
    EXPECT_FALSE(cook.sees("Big_Bowl_egg.png") || cook.sees("Big_Bowl_Cheese.png") || cook.sees("Macaroni_Milk.png"));

    fillCrepePan(cook);
    EXPECT_TRUE(cook.sees("Stove3.png") || cook.sees("Stove4.png"));
    cook.waitFor("Animation_Flore_1.png");
    EXPECT_TRUE(cook.sitsIn("Animation_Flore_1.png", "Pan.png"));
    cook.waitFor("Animation_Flore_4_1.png");
    cook.look("tossed");
    cook.waitFor("Animation_Flore_7.png");
    cook.look("cooked");
    cook.waitFor("Lodding.png");
    EXPECT_FALSE(cook.canTouch());

    fillCrepe(cook);
    cook.waitFor("Hand.png");
    cook.look("filled");
    EXPECT_TRUE(cook.sitsIn("Animation_Flore_8.png", "F_Dish.png"));
    EXPECT_TRUE(cook.sitsIn("Crepes_2.png", "Animation_Flore_8.png"));
    EXPECT_TRUE(cook.isDrawnOver("Crepes_3.png", "Crepes_2.png"));
    foldCrepe(cook);
    EXPECT_TRUE(cook.sitsIn("Dish_Finel.png", "F_Dish.png"));
    EXPECT_FALSE(cook.sees("Crepes_3.png") || cook.sees("Crepes_4.png"));

    const Rect plate = cook.boxOf("F_Dish.png");
    // A point 58% across the plate and halfway up: a plate 200 wide whose left edge is at 100
    // gives x = 216. Keeping the point lets the same spot be tapped before serving and again by
    // Tasting.
    const Vec2 rightFan = plate.min + plate.size() * Vec2(0.58, 0.5);
    cook.takeSounds();
    cook.tapAt(rightFan);
    cook.wait(2s);
    EXPECT_EQ(cook.text(), "Tap to eat....");
    cook.look("prompt");
    EXPECT_THAT(cook.takeSounds(), ElementsAre("pop_up_open.mp3")) << "no bite before the crepe is served";
    cook.wait(4.5s);
    Tasting(cook, rightFan).expectWholeMeal(Eaten);
    EXPECT_EQ(cook.step(), Eating);
}
RUN_ON_EVERY_WINDOW(CrepesPlay);

TEST(Crepes, HasNoDeadEnd)
{
    EXPECT_THAT(deadEnds(dishes::crepes), IsEmpty());
}

TEST(Crepes, SugarTappedWhileItSlidesInIsPouredAndTheWhiskFollows)
{
    Cook cook;
    startCrepeBatter(cook);
    cook.snatch("Sugar.png");
    // Drops what was heard up to the tap, so the list at the end holds only the shaking and what
    // follows it.
    cook.takeSounds();
    cook.wait(1s);
    EXPECT_EQ(cook.step(), ShakingSugar);
    EXPECT_FALSE(cook.sees("Hand.png"));
    cook.waitForStep(AwaitWhisk);
    EXPECT_TRUE(cook.sees("Flour_Mix_Tool.png"));
    EXPECT_THAT(cook.takeSounds(), ElementsAre("add_powder.mp3", "add_powder.mp3", "particle.mp3"));
}

// Two seconds after the early tap the first fold is over, and neither filling nor bowl may be left
// behind on the folded crepe.
TEST(Crepes, CanBeFoldedWhileTheStrawberriesStillFall)
{
    Cook cook;
    reachPan(cook);
    fillCrepe(cook);
    cook.snatch("Animation_Flore_8.png");
    cook.wait(2s);
    EXPECT_EQ(cook.step(), AwaitSecondFold);
    EXPECT_FALSE(cook.sees("Crepes_3.png") || cook.sees("Bowl1_Stobe.png") || cook.sees("CrpBowl1.png"));
    cook.tap("Crepes_4.png");
    cook.waitFor("Alert_Task.png");
}

TEST(Crepes, AreEatenUpWhicheverWayTheChildBites)
{
    for (const std::uint32_t seed : {2u, 3u, 4u})
    {
        Cook cook({1136, 640}, seed);
        EXPECT_NO_THROW(makeCrepes(cook)) << "seed " << seed;
    }
}

/// Each filling leaps from the tipped bowl in a high arc and comes down on the crepe.
TEST(Crepes, EachFillingLeapsHighOntoTheCrepe)
{
    Cook cook;
    reachPan(cook);
    for (const char* filling : {"Bowl_Crepes_2.png", "Bowl1_Stobe.png"})
    {
        cook.tapHinted("CrpBowl1.png");
        // Gives 0 while no sprite shows the filling, so such a frame cannot raise the peak.
        const auto highest = [&] {
            float top = 0;
            for (const SpriteView& sprite : cook.seen())
                if (sprite.picture == filling)
                    top = std::max(top, sprite.box.centre().y);
            return top;
        };
        cook.waitUntil([&] { return cook.count(filling) == 2; }, "the filling to leave its bowl");
        std::vector<Vec2> starts;
        for (const SpriteView& sprite : cook.seen())
            if (sprite.picture == filling)
                starts.push_back(sprite.box.centre());
        // Only one of the two sprites has to be at the bowl, since the other may already be
        // elsewhere on its way.
        EXPECT_THAT(starts, Contains(IsNear(Vec2(435, 347)))) << filling;
        float peak = 0;
        // 36 frames of 1/60 s follow the leap for 0.6 s, with a look at frames 0, 6, 12, 18, 24
        // and 30.
        for (int frame = 0; frame < 36; ++frame, cook.wait(Seconds(1.0 / 60)))
        {
            peak = std::max(peak, highest());
            if (frame % 6 == 0)
                cook.look("leap");
        }
        EXPECT_GT(peak, 450) << filling << " rises well above the bowl";
        cook.waitFor("Hand.png");
    }
}

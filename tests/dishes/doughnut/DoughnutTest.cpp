/*
 * Plays the doughnuts on every window, then checks sounds, bites and taps on things that are still
 * sliding in or out. The stage helpers carry a test to the moment it is about, and positions are
 * worked out from drawn boxes wherever the window varies. Sound checks empty the record first and
 * then wait until the stage is over, so that a sound is counted in the stage that made it.
 */
#include "dishes/doughnut/DoughnutPlay.h"
#include "support/Testing.h"

using namespace support;
using namespace doughnut;

namespace
{
// Ends with the sheet rolled and the first cut still to come; the pin may still be on its way out.
void rollSheet(Cook& cook)
{
    startDoughnutDough(cook);
    finishDoughnutDough(cook);
}

using DoughnutPlay = OnEveryWindow;
} // namespace

TEST_P(DoughnutPlay, AreMadeAndEatenByDoingWhatTheHandShows)
{
    startDoughnutDough(cook);
    EXPECT_TRUE(cook.sitsIn("bowl_egg0.png", "Big_Bowl1.png"));
    finishDoughnutDough(cook);
    EXPECT_FALSE(cook.sees("eggMix1.png") || cook.sees("MilkBottol_1.png") || cook.sees("Stove.png") ||
                 cook.sees("Oil1_Bowl_1.png") || cook.sees("burger_screen5_dish.png"))
        << "what is used up, or waits its turn, is out of view";

    cutRings(cook);
    // Two cutters with four taps each leave four of both pictures.
    EXPECT_EQ(cook.count("Flour_Rolling3_2.png"), 4);
    EXPECT_EQ(cook.count("Flour_Rolling3_3.png"), 4);
    EXPECT_FALSE(cook.sees("Flour_Rolling_Cut4.png"));

    fryRings(cook);
    cook.waitFor("Doughnut_Fry2.png");
    cook.look("frying");
    EXPECT_FALSE(cook.canTouch());
    EXPECT_TRUE(cook.sees("Stove3.png") || cook.sees("Stove4.png"));
    EXPECT_TRUE(cook.sees("bubbles0.png") || cook.sees("bubbles1.png"));
    EXPECT_TRUE(cook.sitsIn("Doughnut_Fry2.png", "Pan_1.png"));
    EXPECT_TRUE(cook.isDrawnOver("Pam_Oil.png", "Doughnut_Fry2.png"));

    drainDoughnuts(cook);
    cook.wait(0.4s);
    EXPECT_FALSE(cook.sees("Stove3.png") || cook.sees("Stove4.png") || cook.sees("bubbles0.png") ||
                 cook.sees("bubbles1.png"));
    EXPECT_TRUE(cook.sitsIn("Doughnut_Fry4.png", "burger_screen5_dish.png"));

    coatDoughnuts(cook);
    cook.waitForStep(Eating);
    cook.wait(1.2s);
    cook.look("served");
    EXPECT_EQ(cook.count("Doughnut_Fry5_1.png"), 4);
    EXPECT_TRUE(cook.sitsIn("Doughnut_Fry5_1.png", "burger_screen7_Plet.png"));

    const Rect front = cook.boxOf("Doughnut_Fry5_1.png");
    // A quarter of the way across keeps the tap on the icing, away from the middle of the ring.
    const Vec2 icing = front.min + front.size() * Vec2(0.25, 0.5);
    cook.takeSounds();
    cook.tapAt(icing);
    cook.wait(2s);
    EXPECT_EQ(cook.text(), "Tap to Eat...");
    EXPECT_THAT(cook.takeSounds(), ElementsAre("pop_up_open.mp3")) << "no bite before they are served";
    cook.waitForTouch();
    // Kept for two comparisons: the bite has to change this colour, and starting again has to
    // bring it back.
    const engine::Colour beforeBite = cook.colourAt(icing);
    cook.tapAt(icing);
    cook.look("bitten");
    EXPECT_NE(cook.colourAt(icing), beforeBite);

    cook.eatWhatShows();
    cook.wait(2s);
    cook.look("eaten");
    cook.takeSounds();
    cook.tapAt(icing);
    EXPECT_THAT(cook.takeSounds(), IsEmpty()) << "no bite from an empty plate";
    const Rect button = cook.boxOf("BT_Eat Again.png");
    cook.tapAt({button.centre().x, button.min.y + 2}); // where it may overlap the hidden doughnuts
    EXPECT_EQ(cook.colourAt(icing), beforeBite);
    EXPECT_THAT(cook.missing(), IsEmpty());
}

TEST_P(DoughnutPlay, TheMilkReachesTheBowlAndTheRingsComeOutOfTheirHoles)
{
    startDoughnutDough(cook);
    cook.tapHinted("MilkBottol_1.png");
    cook.waitFor("milk1.png");
    const Rect stream = cook.boxOf("milk1.png");
    // Tests a point a tenth of the stream's height above its lower end, so a stream from y = 200
    // to 300 must have y = 210 inside the bowl's mixture.
    EXPECT_TRUE(cook.boxOf("eggMix1.png").contains({stream.centre().x, stream.min.y + stream.size().y / 10}));

    mixDough(cook);
    rollDough(cook, "eggMix7.png");
    cook.tapHinted("Flour_Cut.png");
    cook.waitForTouch();
    const Rect sheet = cook.boxOf("Flour_Rolling_Cut1.png");
    // The offset (-90, 12) belongs to a sheet of 420 by 320 and grows with the drawn one: at 630
    // by 480 it is (-135, 18).
    const Vec2 hole = sheet.centre() + sheet.size() * Vec2(-90, 12) / Vec2(420, 320);
    EXPECT_THAT(cook.boxOf("Flour_Rolling_Cut5.png").centre(), IsNear(hole));
}

TEST_P(DoughnutPlay, TheSameSevenBitesClearThePlateOnAnyWindow)
{
    rollSheet(cook);
    cutRings(cook);
    fryRings(cook);
    drainDoughnuts(cook);
    coatDoughnuts(cook);
    // The prompt has to appear and touch has to return before a tap counts as a bite.
    cook.waitFor("Alert_Task.png");
    cook.waitForTouch();

    const Rect plate = cook.boxOf("burger_screen7_Plet.png");
    // Bites are given at a scale where the settings button is 72 wide. If it is drawn 108 wide the
    // scale is 1.5, and the first bite lands 225 left of the plate's centre and 37.5 above it.
    const float scale = cook.boxOf("BT_setting.png").size().x / 72;
    for (const Vec2 bite : {Vec2(-150, 25), {-78, 43}, {10, 61}, {81, 47}, {137, 31}, {98, -17}, {29, -5}})
    {
        // Checked ahead of all seven bites, so a plate cleared too soon fails here.
        EXPECT_TRUE(cook.canTouch()) << "the menu opens only after the last bite";
        cook.tapAt(plate.centre() + bite * scale);
    }
    cook.waitFor("BT_Eat Again.png");
}
RUN_ON_EVERY_WINDOW(DoughnutPlay);

TEST(Doughnut, HasNoDeadEnd)
{
    EXPECT_THAT(deadEnds(dishes::doughnut), IsEmpty());
}

TEST(Doughnut, EveryTapIsHeardOnce)
{
    Cook cook;
    cook.choose(dishes::doughnut);
    pourDoughIngredients(cook);
    // Lets the earlier ingredients finish, so their sounds are dropped with the rest and not
    // counted as the egg's.
    cook.waitForStep(AwaitEgg);
    cook.takeSounds();
    cook.tapHinted("burger_screen1_item6.png");
    cook.waitForStep(AwaitMilk);
    EXPECT_THAT(cook.takeSounds(), ElementsAre("10 - tools selcet.mp3", "CuttingVeg.mp3")) << "the egg cracks";
    finishDoughnutDough(cook);
    cook.takeSounds();

    // A stage's play has to last until its final sound, or that sound would be counted in the next
    // stage.
    struct Stage
    {
        std::string_view what;
        std::function<void()> play;
        std::vector<std::string> heard;
    };
    // The stages run in this order on one Cook, and a stage starts where the one before it
    // stopped. The cutters make eight sounds, two cutters times four cuts.
    const Stage stages[] = {
        {"cutter", [&] { cutRings(cook); }, std::vector<std::string>(8, "CuttingVeg.mp3")},
        {"stove on",
         [&] {
             cook.waitForStep(AwaitStoveOn);
             turnStoveKnob(cook);
             cook.waitForStep(AwaitOil);
         },
         {"next.mp3"}},
        {"oil",
         [&] {
             cook.tapHinted("Oil1_Bowl_1.png");
             cook.waitForStep(Frying);
         },
         {"next.mp3", "add_water.mp3", "add_water.mp3"}},
        {"into the oil",
         [&] {
             tapEachRing(cook, "Flour_Rolling3_2.png", "leap");
             cook.waitForStep(AwaitStrainer);
         },
         std::vector<std::string>(4, "next.mp3")},
        {"strainer and stove off",
         [&] {
             drainDoughnuts(cook);
             cook.waitForStep(Coating);
         },
         {"next.mp3", "next.mp3"}},
        {"sugar",
         [&] {
             coatDoughnuts(cook);
             cook.waitFor("Alert_Task.png");
             cook.waitForTouch();
         },
         {"next.mp3", "next.mp3", "next.mp3", "next.mp3", "pop_up_open.mp3", "pop_up_close.mp3"}},
    };
    for (const Stage& stage : stages)
    {
        stage.play();
        EXPECT_EQ(cook.takeSounds(), stage.heard) << stage.what;
    }

    cook.eatWhatShows();
    // The number of bites is left open. The list must also not be empty, because Each accepts an
    // empty one.
    EXPECT_THAT(cook.takeSounds(), testing::AllOf(Not(IsEmpty()), testing::Each("eat 2.mp3")));
}

TEST(Doughnut, MilkSnatchedAsItSlidesInIsPouredOnce)
{
    Cook cook;
    startDoughnutDough(cook);
    cook.snatch("MilkBottol_1.png");
    cook.takeSounds();
    cook.wait(0.9s);
    EXPECT_FALSE(cook.sees("Hand.png"));
    // A second tap on the bottle while it pours; the single sound below shows that it started
    // nothing.
    cook.tapAt(cook.boxOf("MilkBottol_1.png").centre());
    cook.waitForTouch();
    EXPECT_EQ(cook.step(), dough::AwaitWhisk);
    EXPECT_THAT(cook.takeSounds(), ElementsAre("add_water.mp3"));
}

TEST(Doughnut, TheDoughAndThePinTappedAsTheySlideInGoOnToTheirPlaces)
{
    Cook cook;
    startDoughnutDough(cook);
    cook.tapHinted("MilkBottol_1.png");
    cook.waitForStep(dough::AwaitWhisk);
    mixDough(cook);

    cook.snatch("eggMix7.png");
    cook.wait(1s);
    cook.look("dough-snatched");
    // The early tap must not leave the dough lying where it was caught; it still has to arrive at
    // the spot the hand will show.
    EXPECT_THAT(cook.boxOf("eggMix7.png").centre(), IsNear(Vec2(248, 280))) << "where the hand points";
    cook.followHand(cook.stepChanges());

    cook.snatch("Rolling.png");
    cook.wait(1.5s);
    cook.look("pin-snatched");
    EXPECT_THAT(cook.boxOf("Rolling.png").centre(), IsNear(Vec2(568, 530)));
    cook.rub(cook.boxOf("Flour_Rolling1.png"), cook.stepChanges());
    cook.waitFor("Flour_Cut.png");
}

TEST(Doughnut, TheLeavingPinDoesNotAnswer)
{
    Cook cook;
    rollSheet(cook);
    // The pin is tapped on its way out, and the step must remain the one that waits for the first
    // cut.
    cook.snatch("Rolling_1.png");
    EXPECT_EQ(cook.step(), AwaitFirstRing);
    cook.waitFor("Flour_Cut.png");
}

TEST(Doughnut, ACutterSnatchedAsItSlidesInFinishesItsStrokeUndisturbed)
{
    Cook cook;
    rollSheet(cook);
    cook.snatch("Flour_Cut.png");
    cook.takeSounds();
    cook.wait(0.9s);
    // The stroke is still running 0.9 s after the tap, so touch stays off and the hand away until
    // it is done.
    EXPECT_FALSE(cook.canTouch() || cook.sees("Hand.png"));
    EXPECT_THAT(cook.takeSounds(), ElementsAre("CuttingVeg.mp3"));
    cook.waitForStep(AwaitSecondRing);
    EXPECT_EQ(cook.count("Flour_Rolling_Cut5.png"), 1);
}

TEST(Doughnut, AStoveLitAsItSlidesInStillWaitsForThePanAndTheOil)
{
    Cook cook;
    rollSheet(cook);
    cutRings(cook);
    cook.waitForStep(AwaitStoveOn);
    // Tapped by position, without waiting for the hand, because the stove is still moving. The tap
    // counts and the step moves on to the oil, but touch and hand stay away while things are still
    // arriving.
    cook.tapAt({532, 150});
    cook.wait(2s);
    EXPECT_EQ(cook.step(), AwaitOil);
    EXPECT_FALSE(cook.canTouch() || cook.sees("Hand.png"));
}

TEST(Doughnut, AreEatenUpWhicheverWayTheChildBites)
{
    // The last child clears the plate without any bite meeting one of the markers first.
    for (const std::uint32_t seed : {2u, 3u, 20u})
    {
        // The window is the same for the three runs, so only the seed can change how the eating
        // goes.
        Cook cook({1136, 640}, seed);
        EXPECT_NO_THROW(makeDoughnuts(cook)) << "seed " << seed;
    }
}

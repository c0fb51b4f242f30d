/*
 * Plays the burger dish through scripted touches on a Cook and checks what is drawn, what is heard
 * and which step is reached. The helpers from BurgerPlay.h follow the order of the game, and each
 * picks up at the step where the one before it stopped, so a test has to call them in that order.
 * The TEST_P cases get their cook from the OnEveryWindow fixture, while the plain tests that play
 * make their own to pin down a single rule.
 */
#include "dishes/burger/BurgerPlay.h"
#include "support/Testing.h"

using namespace support;
using namespace burger;

namespace
{
/// Unlike a drag, this leaves touch on while the patty is in the air.
void turnPattyByTapping(Cook& cook)
{
    chooseBunAndPatty(cook, 2, 1);
    layPattyOnGrill(cook);
    cook.drag({930, 205}, {520, 250}); // over the patty's edge
    cook.tapAt({700, 100});
    // Both callers go on from this step, so a failure here points at the turn and not at what they
    // test.
    EXPECT_EQ(cook.step(), Turned);
}

using BurgerPlay = OnEveryWindow;
} // namespace

TEST_P(BurgerPlay, APattyIsMadeAndFriedByDoingWhatTheHandShows)
{
    chooseBunAndPatty(cook, 1, 2);
    cook.waitForStep(AwaitIngredient);
    const Rect milk = cook.boxOf("burger_screen1_item9.png");
    EXPECT_LE(milk.max.x, cook.window().x);
    // Heights grow upwards, so this wants the milk's lower edge above the arrow's top, give or
    // take a twentieth of the milk's height: a box 200 high may dip less than 10 into the arrow.
    EXPECT_GT(milk.min.y + milk.size().y / 20, cook.boxOf("BT_Next_Screen.png").max.y) << "the arrow hides nothing";
    addIngredients(cook);
    cook.waitForStep(AwaitStirring);
    for (const char* heap : {"Pan_items1.png", "Pan_items2.png", "Pan_items3.png", "Pan_items4.png", "Pan_items5.png",
                             "Pan_items6.png", "Pan_items7.png", "Pan_items9.png"})
        EXPECT_TRUE(cook.sitsIn(heap, "Pan_25.png")) << heap;
    EXPECT_THAT(cook.takeSounds(), IsSupersetOf({"ChooseFavouriteBurgerZelmir.mp3", "YoucollectAllItem.mp3"}));

    stirMixture(cook);
    EXPECT_FALSE(cook.sees("Pan_items2.png"));
    shapePatty(cook);
    EXPECT_TRUE(cook.sitsIn("burger_screen5_tikki1.png", "burger_screen5_dish.png"));

    layPattyInPan(cook);
    // The clock starts once the patty is in the pan. The 4 seconds of waiting below count towards
    // the 16, which leaves about 12 for waitForTouch.
    const Seconds start = cook.time();
    cook.wait(4s);
    cook.look("frying");
    EXPECT_TRUE(cook.sitsIn("burger_screen5_tikki2.png", "Pan_1.png"));
    EXPECT_TRUE(cook.isDrawnOver("Pan_2.png", "burger_screen5_tikki2.png"));
    const char* bubbles = cook.sees("BurgarBuble_1.png") ? "BurgarBuble_1.png" : "BurgarBuble_2.png";
    EXPECT_TRUE(cook.sitsIn(bubbles, "Pan_1.png"));
    const Rect stove = cook.boxOf("Stove1.png");
    EXPECT_LT(cook.boxOf("Pan_1.png").min.y, stove.centre().y + stove.size().y / 6) << "the pan stands on the burner";
    cook.waitForTouch();
    EXPECT_NEAR((cook.time() - start).count(), 16, 0.1);

    // Drops what was heard during the frying, because ElementsAre below wants exactly its two
    // entries in that order.
    cook.takeSounds();
    takePattyFromPan(cook);
    cook.wait(1s);
    cook.look("fried");
    EXPECT_THAT(cook.takeSounds(), ElementsAre("6_bottom_icon_click.mp3", Player::hush));
    EXPECT_TRUE(cook.sitsIn("burger_screen5_tikki4.png", "burger_screen5_dish.png"));
    tapNext(cook);
    EXPECT_EQ(cook.screen(), "Veg_CuttingBurger");
    EXPECT_THAT(cook.missing(), IsEmpty());
}

TEST_P(BurgerPlay, AReadyPattyIsGrilledByDoingWhatTheHandShows)
{
    // The window's width picks the patty, so windows on either side of 2000 try different
    // pictures: patty 1 ends as meat4_ani5.png, patty 3 as meat2_ani4.png.
    const bool beef = cook.window().x < 2000;
    const char* done = beef ? "meat4_ani5.png" : "meat2_ani4.png";
    chooseBunAndPatty(cook, 6, beef ? 1 : 3);
    layPattyOnGrill(cook);
    tapNext(cook);
    EXPECT_EQ(cook.step(), AwaitTurn) << "the arrow skips nothing";

    cook.followHand(cook.stepChanges());
    cook.wait(0.7s);
    cook.look("turning");
    cook.waitForTouch();
    EXPECT_TRUE(cook.sitsIn(done, "stove_4.png"));
    takePattyOffGrill(cook);
    cook.wait(1s);
    cook.look("served");
    EXPECT_TRUE(cook.sitsIn(done, "burger_screen5_dish.png"));

    tapNext(cook);
    cook.tap("Icon_Mayonnaise.png");
    cook.waitFor("chocolate_Bun1.png");
    EXPECT_THAT(cook.missing(), IsEmpty());
}
RUN_ON_EVERY_WINDOW(BurgerPlay);

TEST(Burger, HasNoDeadEnd)
{
    EXPECT_THAT(deadEnds(dishes::burger), IsEmpty());
}

TEST(Burger, IsMadeFromTheChooserToTheLastBite)
{
    Cook cook;
    makeBurger(cook);
    cook.waitFor("BT_Eat Again.png");
}

TEST(Burger, TheCarouselStopsAtBothEnds)
{
    Cook cook;
    cook.choose(dishes::burger);
    const Seconds start = cook.time();
    cook.waitForTouch();
    EXPECT_NEAR((cook.time() - start).count(), 9.2, 0.1);
    cook.takeSounds();
    cook.tapAt({80, 275});
    EXPECT_THAT(cook.takeSounds(), IsEmpty());

    for (int taps = 0; taps < 7; ++taps)
        tapNext(cook);
    // Going from the first of six buns to the last takes five moves, so two of the seven taps must
    // pass without a sound.
    EXPECT_EQ(cook.takeSounds().size(), 5);
    EXPECT_TRUE(cook.sees("burger_screen5_Burger6.png"));
    cook.tapAt({80, 275});
    cook.waitForTouch();
    EXPECT_EQ(cook.count("burger_screen5_dish.png"), 1);
    cook.tap("burger_screen5_Burger5.png");
    cook.waitFor("whole-wheat0.png");
}

TEST(Burger, TheSpoonCannotBeSnatchedAfterTheEggBeforeItsJarHasCome)
{
    Cook cook;
    chooseBunAndPatty(cook, 2, 4);
    reachEgg(cook);
    cook.tapHinted("burger_screen1_item6.png");
    cook.waitFor("Pan_items6.png");
    cook.snatch("spoone.png");
    // The jar is looked up straight after the snatch; finding it at its place shows that the spoon
    // did not give way before the jar had come.
    EXPECT_THAT(cook.boxOf("burger_screen1_item7.png").centre(), IsNear(Vec2(920, 320)));
}

TEST(Burger, TheSpoonIsFilledAgainWhereTheHandPointed)
{
    Cook cook;
    chooseBunAndPatty(cook, 2, 4);
    cook.waitForStep(AwaitIngredient);
    tapNext(cook);
    for (int spoonful = 0; spoonful < 3; ++spoonful)
        addSpoonful(cook);
    cook.waitForStep(AwaitIngredient);
    cook.waitFor("Hand.png");
    // Read before the spoon is taken, so that the drag ends where the hand was pointing and not
    // where it may be later.
    const Rect hand = cook.boxOf("Hand.png");
    cook.tap("spoone.png");
    cook.drag(cook.boxOf("spoone.png").centre(), {hand.max.x, hand.centre().y});
    EXPECT_EQ(cook.step(), SpoonToPan);
}

TEST(Burger, OnlyStrokesInThePanStirIt)
{
    Cook cook;
    chooseBunAndPatty(cook, 2, 4);
    addIngredients(cook);
    cook.tapHinted("Pan_items1.png");
    cook.drag({100, 100}, {200, 100});
    cook.drag({780, 300}, {790, 300}); // by its handle

    // Counts the moves until the step changes, each 10 points up or down. Had either drag above
    // counted as stirring, fewer than 500 would be needed here. The limit of 1000 only ends the
    // loop if the step never changes.
    int strokes = 0;
    for (cook.down({620, 330}); cook.step() == Stirring && strokes < 1000;)
        cook.move({620, ++strokes % 2 == 0 ? 330 : 340});
    EXPECT_EQ(strokes, 500);
}

TEST(Burger, TheShapedPattyGoesToItsDishAtTheFirstNudge)
{
    Cook cook;
    chooseBunAndPatty(cook, 2, 4);
    addIngredients(cook);
    stirMixture(cook);
    tapNext(cook);
    cook.tapHinted("burger_screen3_beef6.png");
    cook.followHand(cook.stepChanges());
    const Vec2 board = cook.boxOf("burger_screen4_2.png").centre();
    for (int pat = 1; pat <= 30; ++pat)
        cook.tapAt(board);
    ASSERT_EQ(cook.step(), PattyToDish);

    // Three points are far too few to carry the patty to the dish, so the game has to finish the
    // way by itself.
    cook.drag(board, board + Vec2(3, 0));
    EXPECT_EQ(cook.step(), AwaitStove);
    EXPECT_TRUE(cook.sitsIn("burger_screen5_tikki1.png", "burger_screen5_dish.png"));
}

TEST(Burger, TheTongsKeepThePattyInTheWindow)
{
    Cook cook;
    chooseBunAndPatty(cook, 2, 4);
    addIngredients(cook);
    stirMixture(cook);
    shapePatty(cook);
    liftRawPatty(cook);
    EXPECT_LE(cook.boxOf("burger_screen5_tikki1.png").max.x, cook.window().x);
}

TEST(Burger, TongsTappedWhileTheyComeBackForTheFriedPattyGoOnToTheirPlace)
{
    Cook cook;
    chooseBunAndPatty(cook, 2, 4);
    addIngredients(cook);
    stirMixture(cook);
    shapePatty(cook);
    layPattyInPan(cook);
    cook.snatch("food-tong0Burger.png");
    cook.wait(0.8s);
    EXPECT_THAT(cook.boxOf("food-tong0Burger.png").centre(), IsNear(cook.at(675, 205)));
    // Playing on from here shows that the early tap has not blocked the step.
    takePattyFromPan(cook);
}

TEST(Burger, TheHandStillLeadsToThePattyIfTheTongsAreTakenWhileItBrowns)
{
    Cook cook;
    turnPattyByTapping(cook);
    cook.tap("food-tong1.png");
    cook.wait(12s);
    cook.followHand(cook.stepChanges());
    EXPECT_EQ(cook.step(), OffGrill);
}

TEST(Burger, APattyCaughtInMidTurnKeepsItsShape)
{
    Cook cook;
    turnPattyByTapping(cook);
    cook.wait(0.25s);
    cook.tapAt(cook.boxOf("food-tong1.png").centre());
    cook.drag({400, 300}, {390, 300});
    ASSERT_EQ(cook.step(), OffGrill);
    // Patty 1 is meat4_ani5.png when done; caught a quarter of a second into its turn it is still
    // meat4_ani2.png. A patty left squeezed by the turn would fall outside 240 give or take 6.
    EXPECT_NEAR(cook.boxOf("meat4_ani2.png").size().x, 240, 6);
}

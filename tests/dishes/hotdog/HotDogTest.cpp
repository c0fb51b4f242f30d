/*
 * Checks the hot dog dish, from the oil in the pan to the last bite, using the stages in
 * HotDogPlay.h to get to the moment under test. One test plays the whole dish on each window that
 * OnEveryWindow supplies; the others look at a single rule, such as how a clump slides onto the
 * blade or what a tap does to a tool that is still sliding in. Distances are given in design
 * units, and the tests that also run on a big window scale them by a factor called unit. Sounds
 * are taken in batches, so a call to takeSounds also clears the record for the next check.
 */
#include "dishes/hotdog/HotDogPlay.h"
#include "support/Testing.h"

#include <glm/geometric.hpp>

using namespace support;
using namespace hotdog;

namespace
{
/// A point of the bun, from its middle, in the design's units.
Vec2 onBun(const Rect& bun, float x, float y)
{
    // Dividing by 400 and 260 turns the offset into a share of the bun's box, so the same point is
    // met at any window size. For example (172, 20) lies 0.43 of the width and about 0.08 of the
    // height from the middle.
    return bun.centre() + bun.size() * Vec2(x / 400, y / 260);
}

/// Cooks the onion until it draws into clumps, and takes up the spatula to serve them.
void takeServingSpatula(Cook& cook)
{
    oilPan(cook);
    addOnion(cook);
    fryOnion(cook);
    addSpices(cook);
    cook.tapHinted(spatula);
}

/// The blade reaches the leftmost clump in the pan from its left, in small moves, and the finger stays down.
Vec2 reachLeftmostClump(Cook& cook, float unit)
{
    // Clumps already served wear the same picture, so those whose middle lies on the plate are
    // dropped from the list. At least one must still be in the pan, as there is no smallest
    // element in an empty list.
    std::vector<SpriteView> views = cook.seen();
    std::erase_if(views, [&](const SpriteView& view) {
        return view.picture != "Onion_8_4.png" || cook.boxOf(plate).contains(view.box.centre());
    });
    const Vec2 clump = std::ranges::min(views, {}, [](const SpriteView& view) { return view.box.min.x; }).box.centre();
    // The clump is held at onBlade, (-90, -38) from the finger. Starting the finger at (-20, 90)
    // from the clump puts that place at (-110, 52), well to the left of it.
    Vec2 finger = clump + Vec2(-20, 90) * unit;
    cook.down(finger);
    // Stops at the first move that takes a clump. A hundred moves of 2 units go 200 units at most,
    // so a miss ends the loop too and shows up when the caller checks the step. The finger's place
    // is returned because it is still down and the caller goes on moving it.
    for (int moves = 0; cook.step() == ChoosingClump && moves < 100; ++moves)
        cook.move(finger += Vec2(2, 0) * unit);
    return finger;
}

/// Where the blade holds the clump, from the finger.
constexpr Vec2 onBlade{-90, -38};

using HotDogPlay = OnEveryWindow;
} // namespace

TEST_P(HotDogPlay, IsMadeAndEatenByDoingWhatTheHandShows)
{
    const char* const select = "10 - tools selcet.mp3";
    oilPan(cook);
    // The two add_water sounds are the two spoonfuls that oilPan pours.
    EXPECT_THAT(cook.takeSounds(), ElementsAre(select, "add_water.mp3", "add_water.mp3", "Excellent.mp3"));
    const Rect oil = cook.boxOf("Pasta_Pan_oil.png");
    const Rect pan = cook.boxOf("New_Muffins_Pan.png");
    // Measured as a share of the pan's width, about 0.661, so that it holds on each window. The
    // tolerance of 0.005 is 4 units in 800.
    EXPECT_NEAR((oil.centre().x - pan.min.x) / pan.size().x, 529.0 / 800, 0.005) << "the oil is centred in the basin";
    EXPECT_FALSE(cook.sees("stove_4.png"));

    addOnion(cook);
    EXPECT_FALSE(cook.canTouch());
    fryOnion(cook);
    EXPECT_EQ(cook.count("Onion_8_3.png"), 7);
    addSpices(cook);
    // Covers everything since the oil. The two add_powder sounds are the salt and the paprika, and
    // the select after them is the spatula being taken up again.
    EXPECT_THAT(cook.takeSounds(), ElementsAre(select, select, select, "add_powder.mp3", "add_powder.mp3", select));
    // The seven pieces counted after frying have drawn into three clumps, the number that
    // serveOnion carries over.
    EXPECT_EQ(cook.count("Onion_8_4.png"), 3);
    EXPECT_FALSE(cook.sees("Pasta_Pan_oil.png") || cook.sees("salt1.png") || cook.sees("Onion_7_4.png"));

    serveOnion(cook);
    EXPECT_EQ(cook.step(), OnionLeaving);
    EXPECT_TRUE(cook.sitsIn("Onion_8_4.png", plate));
    cutBun(cook);
    EXPECT_TRUE(cook.sitsIn("New_hotdog_Bun2.png", "HotDog_Cutting_Pad.png"));
    toastBun(cook);
    cook.waitFor("Alert_Task.png");
    cook.wait(1s);
    cook.look("prompt");
    EXPECT_EQ(cook.text(), "Decorate Your Hotdog.");

    decorate(cook);
    EXPECT_TRUE(cook.sitsIn("New_hotdog_Bun3.png", plate));
    EXPECT_TRUE(cook.sitsIn("New_Hot_Dog_Final2.png", plate));
    EXPECT_TRUE(cook.isDrawnOver("New_Hot_Dog_Final2.png", "New_Hot_Dog_Kobij.png"));
    const Rect bun = cook.boxOf("New_hotdog_Bun3.png");
    // One point serves three checks: its colour is read before the bite, after it, and once more
    // when the hot dog is served again.
    const Vec2 sausage = onBun(bun, 172, 20);
    const engine::Colour beforeBite = cook.colourAt(sausage);

    cook.tap("BT_Next_Screen.png");
    cook.waitForStep(Eating);
    // Clears the sounds of the way here, so that the bite has to be the one sound in the next
    // list.
    cook.takeSounds();
    cook.tapAt(sausage);
    cook.look("bitten");
    EXPECT_THAT(cook.takeSounds(), ElementsAre("eat 2.mp3"));
    EXPECT_NE(cook.colourAt(sausage), beforeBite);
    cook.tap("New_TaoToEat.png");
    EXPECT_FALSE(cook.sees("New_TaoToEat.png"));

    cook.eatWhatShows();
    cook.wait(2s);
    cook.look("eaten");
    EXPECT_EQ(cook.step(), Eaten);
    cook.tap("BT_Eat Again.png");
    // The colours are compared as points in four dimensions. A difference of 2 in three channels
    // is a distance of about 3.5 and passes, while 2 in all four is exactly 4 and fails.
    EXPECT_LT(glm::distance(glm::vec4(cook.colourAt(sausage)), glm::vec4(beforeBite)), 4);
    EXPECT_GT(cook.eatWhatShows(), 10);
    EXPECT_THAT(cook.missing(), IsEmpty());
}
RUN_ON_EVERY_WINDOW(HotDogPlay);

TEST(HotDog, HasNoDeadEnd)
{
    EXPECT_THAT(deadEnds(dishes::hotDog), IsEmpty());
}

/// A bite counts for the first marker under it only, so a marker that is eaten already can shield its neighbour. Eaten
/// again and again, the hot dog must still be finished by whoever bites only what is left of it.
TEST(HotDog, IsEatenUpByTappingOnlyWhatShows)
{
    const char* asked = std::getenv("JOLLY_SEEDS");
    // Eight meals on each window unless the variable asks for another number. Text that does not
    // start with a number makes stoi throw, which fails the test.
    const int meals = asked ? std::stoi(asked) : 8;
    for (const Vec2 window : {Vec2(1136, 640), Vec2(2048, 1536)})
    {
        Cook cook(window);
        reachMeal(cook);
        // All meals on a window share one Cook, so each is served by the menu that ends the one
        // before it.
        for (int meal = 1; meal <= meals; ++meal)
        {
            ASSERT_NO_THROW(cook.eatWhatShows()) << "meal " << meal << " on " << window.x << "x" << window.y;
            cook.waitForTouch();
            cook.tap("BT_Eat Again.png");
        }
    }
}

TEST(HotDog, TheOnionBrownsByTheClockOnceTheSpatulaHasTouchedIt)
{
    Cook cook;
    oilPan(cook);
    addOnion(cook);
    cook.tapHinted(spatula);
    cook.drag({900, 300}, {1000, 300});
    // Longer than the 2.6 s in which the onion gets done further down, so an onion that is still
    // raw here shows that its clock has not started.
    cook.wait(4s);
    EXPECT_TRUE(cook.sees("Onion_8_1.png")) << "waving it beside the pan cooks nothing";

    const Vec2 atRest = cook.boxOf("Onion_1_1.png").centre();
    cook.drag({550, 380}, {560, 380});
    EXPECT_THAT(cook.boxOf("Onion_1_1.png").centre(), Not(IsNear(atRest))) << "the pan swirls";
    // The finger is up from here on and time alone does the work: the next picture shows after 1.1
    // s, and after 2.6 s the garlic is due.
    cook.wait(1.1s);
    EXPECT_TRUE(cook.sees("Onion_8_2.png"));
    cook.wait(1.5s);
    EXPECT_EQ(cook.step(), AwaitGarlic);
}

TEST(HotDog, WhatIsTappedWhileItSlidesInStopsSliding)
{
    Cook cook;
    oilPan(cook);
    addOnion(cook);
    cook.snatch(spatula);
    cook.drag({540, 380}, {550, 380});
    // Half a second is given for the slide to pull the spatula away from where the drag left it,
    // in case it was not stopped.
    cook.wait(0.5s);
    EXPECT_THAT(cook.boxOf(spatula).centre(), IsNear(Vec2(550, 380)));

    cook.waitForStep(AwaitGarlic);
    cook.snatch(bowl);
    cook.wait(0.7s);
    EXPECT_THAT(cook.boxOf(bowl).centre(), IsNear(Vec2(637, 505)));
    EXPECT_FALSE(cook.sees("Hand.png"));
}

TEST(HotDog, AToolTappedWhileItSlidesInGoesOnToItsPlaceUnlessTheFingerMovesIt)
{
    Cook cook;
    oilPan(cook);
    addOnion(cook);
    cook.snatch(spatula);
    // Without a move of the finger the tap does not end the slide, unlike the drag in the test
    // above, so the spatula comes to rest at its own place and can still stir from there.
    cook.wait(1.6s);
    EXPECT_THAT(cook.boxOf(spatula).centre(), IsNear(Vec2(850, 314)));
    stirFor(cook, 2s);
    cook.waitForStep(AwaitGarlic);
}

TEST(HotDog, TheGarlicShrinksInItsBowlOnABigWindowToo)
{
    Cook cook({2048, 1536});
    oilPan(cook);
    addOnion(cook);
    fryOnion(cook);
    cook.tapHinted(bowl);
    cook.wait(0.28s);
    // The garlic in the bowl is drawn before the garlic in the air.
    const std::vector<SpriteView> views = cook.seen();
    // The search returns the first match, and the views come in drawing order, so it is the garlic
    // in the bowl that is measured. The limit is a share of the bowl's width and so grows with the
    // window.
    const auto inBowl = std::ranges::find(views, "Burrito_Bowl_garlic.png", &SpriteView::picture);
    EXPECT_LT(inBowl->box.size().x, 0.6f * cook.boxOf(bowl).size().x);
}

TEST(HotDog, AClumpIsTakenWhereItLiesAndSlidesOntoTheBlade)
{
    for (const Vec2 window : {Vec2(1136, 640), Vec2(2048, 1536)})
    {
        Cook cook(window);
        takeServingSpatula(cook);
        // Window pixels for one design unit, by the tighter of the two sides: 1 on the small
        // window, and on the big one the smaller of about 1.80 and 2.4.
        const float unit = std::min(window.x / 1136, window.y / 640);

        Vec2 finger = reachLeftmostClump(cook, unit);
        ASSERT_EQ(cook.step(), CarryingClump1);

        // The middles come in the order in which the clumps are drawn. The loop below compares
        // them index by index, so it relies on that order staying the same from one move to the
        // next.
        const auto clumps = [&] {
            std::vector<Vec2> middles;
            for (const SpriteView& view : cook.seen())
                if (view.picture == "Onion_8_4.png")
                    middles.push_back(view.box.centre());
            return middles;
        };
        std::vector<Vec2> before = clumps();
        // The finger goes 3 units a move, and no clump may go 40 or more in one, so the taken
        // clump has to slide and not leap. After 20 moves it must have arrived at its place on the
        // blade.
        for (int moves = 0; moves < 20; ++moves)
        {
            cook.move(finger += Vec2(3, 0) * unit);
            cook.look("clump-taken");
            const std::vector<Vec2> after = clumps();
            for (std::size_t i = 0; i < after.size(); ++i)
                EXPECT_LT(glm::distance(after[i], before[i]), 40 * unit) << "a jump at move " << moves;
            before = after;
        }
        EXPECT_THAT(cook.boxOf("Onion_8_4.png").centre(), IsNear(finger + onBlade * unit)) << "on the blade";
        cook.up();
    }
}

TEST(HotDog, AClumpIsOnTheBladeSoonWhateverTheFingerDoes)
{
    for (const Vec2 window : {Vec2(1136, 640), Vec2(2048, 1536)})
    {
        Cook cook(window);
        takeServingSpatula(cook);
        const float unit = std::min(window.x / 1136, window.y / 640);
        const auto carried = [&] { return cook.boxOf("Onion_8_4.png").centre(); };

        // The child takes a clump, makes one small move and rests.
        Vec2 finger = reachLeftmostClump(cook, unit);
        ASSERT_EQ(cook.step(), CarryingClump1);
        cook.move(finger += Vec2(3, 0) * unit);
        cook.wait(0.3s);
        cook.look("clump-at-rest");
        EXPECT_THAT(carried(), IsNear(finger + onBlade * unit)) << "after one move and a rest";
        cook.move(cook.boxOf(plate).centre());
        cook.up();
        ASSERT_EQ(cook.step(), ChoosingClump);

        // Takes the next, makes one small move and lifts the finger at once, then comes back elsewhere, where the
        // blade jumps to it with the clump.
        finger = reachLeftmostClump(cook, unit);
        // Taken from left to right, the clumps are 1, 3 and 2: the number names the clump and not
        // the turn.
        ASSERT_EQ(cook.step(), CarryingClump3);
        cook.move(finger += Vec2(3, 0) * unit);
        cook.up();
        cook.wait(0.3s);
        EXPECT_THAT(carried(), IsNear(finger + onBlade * unit)) << "after the finger lifted";
        // The finger comes down far from where it was lifted, and a single move of 3 units must be
        // enough to have the clump at the blade again, with no wait for a slide.
        finger = cook.at(560, 330);
        cook.down(finger);
        cook.move(finger += Vec2(3, 0) * unit);
        EXPECT_THAT(carried(), IsNear(finger + onBlade * unit)) << "after the finger came back";
        cook.move(cook.boxOf(plate).centre());
        cook.up();
        ASSERT_EQ(cook.step(), ChoosingClump);

        // Takes the last and flicks it onto the dish in one quick move, where the finger rests. It is dropped there
        // once it is drawn over the dish.
        finger = reachLeftmostClump(cook, unit);
        ASSERT_EQ(cook.step(), CarryingClump2);
        const Rect dish = cook.boxOf(plate);
        Vec2 drawn = carried();
        cook.move(dish.centre());
        // Watches for up to 30 frames, half a second. The position is read only while the clump is
        // still carried, so after the loop it is the last place seen before the drop, which has to
        // be over the dish.
        for (int frame = 0; frame < 30 && cook.step() == CarryingClump2; ++frame, cook.wait(1s / 60.0))
            drawn = carried();
        cook.look("clump-flicked");
        EXPECT_EQ(cook.step(), OnionLeaving) << "left on the blade over the dish";
        EXPECT_TRUE(dish.contains(drawn)) << "dropped from " << drawn.x << ", " << drawn.y;
        EXPECT_TRUE(cook.sitsIn("Onion_8_4.png", plate));
        // The finger is lifted only now, after the checks, so the drop cannot have come from
        // letting go.
        cook.up();
    }
}

TEST(HotDog, TheBunToastsOnlyOnTheGrill)
{
    Cook cook;
    reachKnife(cook);
    cutBun(cook);
    // The step is Toasting already, but the bun still lies on the pad, and a tap there must not
    // toast it.
    cook.tapAt(cook.boxOf("New_hotdog_Bun2.png").centre());
    EXPECT_TRUE(cook.sees("New_hotdog_Bun2.png")) << "it is still untoasted on the pad";
    cook.wait(2s);
    EXPECT_THAT(cook.boxOf("New_Hot_Dog_Fry1.png").centre(), IsNear(Vec2(568, 330)));
}

TEST(HotDog, ThePlateStaysUnderTheBunWhileItIsEaten)
{
    Cook cook;
    reachMeal(cook);
    const Rect bun = cook.boxOf("New_hotdog_Bun3.png");
    // The front half hides the lower edge of the lettuce and the onion.
    const auto colours = [&] {
        // The box was read once, before the meal, so both samples are taken at the same two places
        // on the screen and a bun that moved would show as well.
        return std::array{cook.colourAt(onBun(bun, -48, -37)), cook.colourAt(onBun(bun, 0, -70))};
    };
    const auto onScreen = colours();
    cook.waitForStep(Eating);
    EXPECT_EQ(colours(), onScreen);
}

TEST(HotDog, ATapOnTheMenuAlsoReachesWhatLiesUnderIt)
{
    Cook cook;
    makeHotDog(cook);
    const Vec2 onShareButton{430, 560};
    cook.waitForTouch();
    // Guards the fixed point: if the menu were laid out differently, the tap would prove nothing
    // about two things lying under one finger.
    ASSERT_TRUE(cook.boxOf("BT_Eat Again.png").contains(onShareButton));
    cook.takeSounds();
    cook.tapAt(onShareButton);
    // One tap has two effects, the sound here and a new meal in the check below. Other sounds may
    // come with it, so the list need only contain this one.
    EXPECT_THAT(cook.takeSounds(), Contains("PlayButton.mp3"));
    EXPECT_EQ(cook.step(), Eating);
}

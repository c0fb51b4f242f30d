/*
 * Plays the sandwich dish as a child would and checks what is drawn, heard and stepped to on the
 * way. The helpers build on one another: reachCheese opens the vegetable screen directly,
 * reachSticks goes on from there and reachCut from there again, so tests that use them skip the
 * buttering. The tests on every window get their Cook from the fixture, while the plain ones make
 * their own as they need it and stop at the stage they are about.
 */
#include "dishes/Tasting.h"
#include "dishes/sandwich/Bread.h"
#include "dishes/sandwich/SandwichPlay.h"
#include "services/GameGlobals.h"

using namespace support;
using namespace sandwich;

namespace
{
constexpr const char* bread = "anadama_bread1.png";

// Plenty of red with little blue: 250, 220, 120 passes, while a paler 250, 240, 200 fails on its
// blue, as bare bread must.
bool isButter(engine::Colour colour)
{
    return colour.r > 230 && colour.b < 160;
}

void reachCheese(Cook& cook)
{
    cook.open("Veg_Cutting");
    addVegetables(cook);
}

// Leaves the sandwich closed and the sticks on offer: the tap turns the top slice over onto the
// cheese, and case.png shows once that is done.
void reachSticks(Cook& cook)
{
    reachCheese(cook);
    addCheese(cook);
    cook.tapHinted(bread);
    cook.waitFor("case.png");
}

void reachCut(Cook& cook)
{
    reachSticks(cook);
    placeSticks(cook);
    pushSticks(cook);
}

using SandwichPlay = OnEveryWindow;
} // namespace

TEST_P(SandwichPlay, BothSlicesAreButteredByRubbingOverThem)
{
    cook.choose(dishes::sandwich);
    for (const char* cheer : {"Excellent.mp3", "thatsGreat.mp3"})
    {
        cook.waitFor("Hand.png");
        cook.look("bread");
        EXPECT_TRUE(cook.sitsIn(bread, "Aloo_Dish_Chips.png"));
        EXPECT_FALSE(cook.sees("bread_butter.png"));

        loadKnife(cook);
        cook.look("knife-loaded");
        const Vec2 middle = cook.boxOf("bread_butter.png").centre();
        // On a slice 300 wide this is 90: the finger goes from 72 to 180 right of the middle, and
        // the spot that must stay bare lies 90 to its left. The finger never crosses the middle,
        // so the butter there has to come from the blade.
        const Vec2 blade{cook.boxOf(bread).size().x * 0.3f, 0};
        EXPECT_FALSE(isButter(cook.colourAt(middle)));
        cook.drag(middle + blade * 0.8f, middle + blade * 2.0f);
        EXPECT_TRUE(isButter(cook.colourAt(middle))) << "the butter shows while it is spread";
        EXPECT_FALSE(isButter(cook.colourAt(middle - blade))) << "and only where the blade has been";
        cook.look("buttering");

        // Forgets the sounds so far, so that the praise has to be the one sound of the whole
        // rubbing.
        cook.takeSounds();
        butterSlice(cook);
        EXPECT_THAT(cook.takeSounds(), ElementsAre(cheer));
        EXPECT_EQ(cook.step(), Buttered);
        EXPECT_TRUE(cook.sitsIn("bread_butter.png", bread));
        cook.wait(0.5s);
        cook.look("buttered");
    }
    cook.waitForStep(AwaitVegetables);
    EXPECT_EQ(cook.screen(), "Veg_Cutting");
    EXPECT_THAT(cook.takeSounds(), ElementsAre("NowCuttingVegetable.mp3"));
    EXPECT_THAT(cook.missing(), IsEmpty());
}

TEST_P(SandwichPlay, IsFilledPinnedCutAndEatenByDoingWhatTheHandShows)
{
    reachCheese(cook);
    EXPECT_TRUE(cook.isDrawnOver("sw_slice6.png", "sw_slice1.png")) << "the pepper leaves the others as they lay";
    addCheese(cook);
    EXPECT_TRUE(cook.isDrawnOver("cheeese11.png", "sw_slice7.png"));
    cook.waitFor("Hand.png");
    cook.look("top-slice");
    EXPECT_EQ(cook.count("bread_butter.png"), 2);
    cook.tapHinted(bread);
    cook.wait(0.85s);
    cook.look("turning");
    cook.waitFor("case.png");
    cook.look("closed");
    EXPECT_EQ(cook.count("bread_butter.png"), 1) << "the top slice lies butter side down";

    placeSticks(cook);
    cook.look("sticks");
    // Heights grow upward, so min is the lower left corner: the foot of the stick must be on the
    // slice, while the rest may rise above it.
    for (const char* stick : {"stick1.png", "stick2.png", "stick3.png", "stick5.png"})
        EXPECT_TRUE(cook.boxOf(bread).contains(cook.boxOf(stick).min)) << stick << " stands on the bread";
    pushSticks(cook);
    cook.waitFor("Cutting_Knif2.png");
    cook.wait(1.3s);
    cook.look("cutting");
    EXPECT_FALSE(cook.sees("Hand.png") || cook.sees("case.png"));
    cook.takeSounds();
    cook.waitFor("Cut1_1.png");
    cook.wait(1.6s);
    cook.look("cut");
    EXPECT_THAT(cook.takeSounds(), ElementsAre("particle.mp3"));
    EXPECT_FALSE(cook.sees(bread) || cook.sees("stick1_Cut.png"));

    cook.waitFor("Aloo_Dish_Chips.png");
    EXPECT_TRUE(cook.sitsIn("Cut1_1.png", "Aloo_Dish_Chips.png"));
    const Vec2 bitten = cook.boxOf("Cut1_1.png").centre();
    cook.waitForTouch();
    cook.look("served");
    Tasting(cook, bitten).expectWholeMeal(Closed);
    EXPECT_GE(cook.eatWhatShows(), 12);
}
RUN_ON_EVERY_WINDOW(SandwichPlay);

TEST(Sandwich, HasNoDeadEnd)
{
    EXPECT_THAT(deadEnds(dishes::sandwich), IsEmpty());
}

TEST(Sandwich, IsEatenUpWhereverTheBitesFall)
{
    // The last of these is left stranded if a marked marker can take a bite from its neighbour.
    for (const std::uint32_t seed : {2U, 3U, 111U})
    {
        // The seed decides where the bites fall, so a sandwich that cannot be finished fails again
        // on the next run, as an exception out of makeSandwich.
        Cook cook({1136, 640}, seed);
        EXPECT_NO_THROW(makeSandwich(cook)) << "seed " << seed;
    }
}

TEST(Sandwich, TouchWaitsForTheSecondSliceToArrive)
{
    Cook cook;
    cook.choose(dishes::sandwich);
    loadKnife(cook);
    butterSlice(cook);
    // Nothing is waited for between the step and the check: the slice has to be in place by the
    // time the step lets the knife be taken.
    cook.waitForStep(AwaitKnife);
    EXPECT_THAT(cook.boxOf(bread).centre(), IsNear(Vec2(400, 290)));
}

TEST(Sandwich, ShowsTheChosenSpreadOrElseButter)
{
    for (const auto& [spread, picture] : {std::pair<int, const char*>{Ketchup, "bread_ketchup.png"},
                                          {Pesto, "bread_pesto.png"},
                                          {0, "bread_butter.png"}})
    {
        Cook cook;
        // Set before the screen opens, which draws the spread. The last case, 0, is neither of the
        // named spreads and falls back on butter.
        IsCream = spread;
        cook.open("Veg_Cutting");
        cook.waitForTouch();
        EXPECT_TRUE(cook.sees(picture));
    }
}

TEST(Sandwich, VegetablesGoOnOnceEachInAnyOrderHoweverFast)
{
    struct Order
    {
        const char* name;
        Vegetables icons;
        const char* lastSlice;
    };
    for (const Order& order :
         {Order{"bottom-up",
                {"Icon_veg6.png", "Icon_veg5.png", "Icon_veg4.png", "Cut_Icon_veg2.png", "Icon_veg1.png"},
                "sw_slice1.png"},
          Order{"shuffled",
                {"Icon_veg5.png", "Icon_veg6.png", "Icon_veg1.png", "Icon_veg4.png", "Cut_Icon_veg2.png"},
                "sw_slice2.png"}})
    {
        Cook cook;
        cook.open("Veg_Cutting");
        for (const char* icon : order.icons)
        {
            // The second snatch of an icon must do nothing: ten snatches give five cutting sounds
            // below, and five slices of each kind.
            cook.snatch(icon);
            cook.snatch(icon);
        }
        cook.wait(0.3s);
        cook.look(std::string(order.name) + "-falling");
        cook.waitForStep(AddingCheese);
        cook.look(order.name);
        const std::vector<std::string> sounds = cook.takeSounds();
        EXPECT_EQ(std::ranges::count(sounds, "CuttingVeg1.mp3"), 5);
        EXPECT_EQ(std::ranges::count(sounds, "NowReadyyourSandwich.mp3"), 1);
        for (const char* slice : {"sw_slice1.png", "sw_slice2.png", "sw_slice4.png", "sw_slice6.png", "sw_slice7.png"})
            EXPECT_EQ(cook.count(slice), 5) << slice;
        EXPECT_TRUE(cook.isDrawnOver("sw_slice2.png", "sw_slice7.png")) << "the later lies on the earlier";

        addCheese(cook);
        EXPECT_TRUE(cook.isDrawnOver("cheeese11.png", order.lastSlice)) << order.name;
    }
}

TEST(Sandwich, AMenuLeftOpenThroughTheVegetablesClosesAtTheNextTap)
{
    Cook cook;
    cook.open("Veg_Cutting");
    cook.tap("BT_setting.png");
    addVegetables(cook);
    // The menu is still open from the first tap, so this one has to close it and bring the share
    // button to (45, 590), not open it afresh.
    cook.tap("BT_setting.png");
    cook.waitForTouch();
    EXPECT_THAT(cook.boxOf("BT_Share.png").centre(), IsNear(Vec2(45, 590)));
}

TEST(Sandwich, TheFlyingCheeseKeepsItsSizeOnABigWindow)
{
    // Measures the cheese in flight as a share of the bread's width, which cancels the window's
    // scale: 150 on 300 and 300 on 600 both give 0.5.
    const auto shareOfBread = [](Vec2 window) {
        Cook cook(window);
        reachCheese(cook);
        cook.tap("bowl_empty111.png");
        cook.wait(1.2s);
        return cook.boxOf("cheeese22.png").size().x / cook.boxOf(bread).size().x;
    };
    const float usual = shareOfBread({1136, 640});
    EXPECT_NEAR(shareOfBread({2048, 1536}), usual, 0.01);
}

TEST(Sandwich, TheTopSliceLandsOnTheFillingEvenIfSnatchedAsItComesIn)
{
    Cook cook;
    reachCheese(cook);
    addCheese(cook);
    cook.wait(0.1s);
    // Catches the slice near the left edge, 0.1 s into its way in. It must still end over the
    // filling, and no hand may point at a slice already taken.
    cook.tapAt({20, 340});
    cook.wait(1.5s);
    EXPECT_THAT(cook.boxOf(bread).centre(), IsNear(Vec2(216, 340)));
    EXPECT_FALSE(cook.sees("Hand.png"));
}

TEST(Sandwich, WithEveryPlaceFilledTheIconsPassTapsToTheSticksUnderThem)
{
    Cook cook;
    reachSticks(cook);
    placeSticks(cook);
    const Vec2 onBoth{680, 540};
    // Stops the test if the layout moves, since a point off the icon would prove nothing about
    // which of the two gets the tap.
    ASSERT_TRUE(cook.boxOf("Icon_stick4.png").contains(onBoth));
    cook.tapAt(onBoth);
    EXPECT_TRUE(cook.sees("stick2_Cut.png"));
    cook.wait(3s);
    EXPECT_TRUE(cook.sees("case.png"));
    cook.tapHinted("stick5.png"); // and not at the icons, which do nothing now
    EXPECT_TRUE(cook.sees("stick5_Cut.png"));
}

TEST(Sandwich, AStickIsPushedByItsTopperEvenWhereThatCoversAnIcon)
{
    Cook cook;
    reachSticks(cook);
    struct Case
    {
        const char* iconUnder;
        Vec2 onTopper; ///< from the middle of the stick, in design points
    };
    // The first two places lie under the icons, and a place is still free at each tap.
    for (const auto& [iconUnder, onTopper] : {Case{"Icon_stick2.png", {-22, 24}}, {"Icon_stick4.png", {12, 30}}})
    {
        cook.tap("Icon_stick1.png");
        cook.wait(1.1s);
        const Rect stick = cook.boxOf("stick1.png");
        // The offsets are for a stick 70 wide, so the drawn width over 70 is the scale: at 140
        // wide, (-22, 24) becomes (-44, 48).
        const Vec2 topper = stick.centre() + onTopper * stick.size().x / 70.0f;
        ASSERT_TRUE(cook.boxOf(iconUnder).contains(topper));
        cook.tapAt(topper);
        cook.wait(1.1s);
        cook.look("pushed-by-its-topper");
        EXPECT_FALSE(cook.sees("stick1.png")) << "the stick went in, and no other came";
    }
    EXPECT_EQ(cook.count("stick1_Cut.png"), 2);
}

TEST(Sandwich, AStickStillFlyingLeavesTheIconsUnderItToSendMore)
{
    struct Case
    {
        Vec2 window;
        const char* secondIcon;
        Seconds after; ///< the first tap, when the first stick flies over the second icon
        std::vector<std::string> sticks;
    };
    for (const auto& [window, secondIcon, after, sticks] :
         {Case{{2048, 1536}, "Icon_stick1.png", 0.1s, {"stick1.png", "stick1.png"}},
          Case{{1136, 640}, "Icon_stick2.png", 0.6s, {"stick1.png", "stick2.png"}}})
    {
        Cook cook(window);
        reachSticks(cook);
        cook.tap("Icon_stick1.png");
        cook.wait(after);
        cook.tapAt(cook.boxOf(secondIcon).centre());
        cook.wait(1.1s);
        cook.look("two-sticks-sent");
        std::vector<std::string> shown;
        // Icons begin with Icon_ and drop out, but a pushed stick such as stick1_Cut.png stays in,
        // so a second tap that pushed the flying stick would give a different list.
        for (const SpriteView& view : cook.seen())
            if (view.picture.starts_with("stick"))
                shown.push_back(view.picture);
        std::ranges::sort(shown);
        EXPECT_EQ(shown, sticks) << secondIcon << " on a window " << window.x << " wide";
    }
}

TEST(Sandwich, AStickPushedInFlightEndsLikeAnyOther)
{
    Cook cook;
    reachSticks(cook);
    cook.tap("Icon_stick4.png");
    cook.wait(0.2s);
    const Rect flying = cook.boxOf("stick4.png");
    // Just inside the stick's lower edge, 0.2 s into its flight. The push must not stop it short
    // of its place or of its full height, 170.
    cook.tapAt({flying.centre().x, flying.min.y + 1});
    cook.wait(1.5s);
    const Rect pushed = cook.boxOf("stick4_Cut.png");
    EXPECT_THAT(pushed.centre(), IsNear(Vec2(510, 505)));
    EXPECT_NEAR(pushed.size().y, 170, 0.5);
}

TEST(Sandwich, TappingTheDroppingBannerDoesNotLoseTheMeal)
{
    Cook cook;
    reachCut(cook);
    cook.waitFor("New_TaoToEat.png");
    // The banner is looked for before its box is asked for. The limit of 60 taps makes a banner
    // that never leaves fail the next check instead of looping on.
    for (int taps = 0; taps < 60 && cook.sees("New_TaoToEat.png"); ++taps)
        cook.tapAt(cook.boxOf("New_TaoToEat.png").centre());
    EXPECT_FALSE(cook.sees("New_TaoToEat.png"));
    EXPECT_GE(cook.eatWhatShows(), 12);
}

/*
 * Bakes, creams, decorates and eats the cake by scripted touches, and checks drawing order,
 * colours, counts and steps along the way. The stages come from CakePlay.h and have to run in
 * order; bake, spreadChocolate and decorate wrap some of them with checks of their own. Points on
 * the cake go through onCake, which ties them to the cake's present place and size, so the same
 * numbers serve windows of different sizes.
 */
#include "dishes/Tasting.h"
#include "dishes/cake/CakePlay.h"

#include <numeric>

using namespace support;
using namespace cake;

namespace
{
bool isChocolate(engine::Colour colour)
{
    // Both channels have to be dark: red 120 with green 70 is chocolate, red 210 with green 70 is
    // not.
    return colour.r < 200 && colour.g < 150;
}

/// A point of the cake, in design points from its middle.
Vec2 onCake(const Cook& cook, Vec2 offset)
{
    // The width alone sets the scale for both directions, which keeps the proportions. On a cake
    // 760 wide, {60, 50} becomes 120 to the right of the middle and 100 above it. The box is
    // looked up at each call, so a point is only good for where the cake stands at that moment.
    const Rect cake = cook.boxOf("Cake_Cream1_Dummy.png");
    return cake.centre() + offset * cake.size().x / 380.0f;
}

void tapArrow(Cook& cook, bool down)
{
    cook.waitForTouch();
    // The place is taken from the panel's lower left corner on a grid of 494 by 494, with the down
    // arrow at height 200 and the up arrow at 300. On a panel 247 high they lie at 100 and 150.
    const Rect panel = cook.boxOf("Side_Penel2.png");
    cook.tapAt(panel.min + Vec2(196, down ? 200 : 300) * panel.size() / 494.0f);
}

/// The numbers of the pictures of a series that are on show.
std::vector<int> shown(Cook& cook, const std::string& stem)
{
    // A page may still be turning, so the pictures are counted only when touch is back. Those on
    // the cake count as well as those in the panel.
    cook.waitForTouch();
    std::vector<int> numbers;
    for (int number = 1; number <= 20; ++number)
        if (cook.sees(stem + std::to_string(number) + ".png"))
            numbers.push_back(number);
    return numbers;
}

void bake(Cook& cook, const char* raw, const char* baked)
{
    fillCakePan(cook);
    cook.wait(0.5s);
    EXPECT_TRUE(cook.sitsIn(raw, "Pan_OvenCake1.png"));
    putCakeInOven(cook);
    cook.wait(1s);
    cook.look("baking");
    EXPECT_FALSE(cook.canTouch());
    EXPECT_TRUE(cook.sitsIn("Pan_OvenCake1.png", "Oven2.png"));
    EXPECT_TRUE(cook.isDrawnOver(baked, "Oven2.png"));
    cook.tapHinted("Oven2.png");
    // The step is already ChoosingCream while the oven is still sliding, so polling for the step
    // alone catches the oven on its way out.
    cook.waitUntil([&] { return cook.step() == ChoosingCream; }, "the oven leaving");
    cook.wait(0.7s);
    cook.look("oven-leaving");
    EXPECT_TRUE(cook.isDrawnOver("Pan_OvenCake1.png", "Oven1.png")) << "the oven slides away from behind the cake";
    cook.waitForStep(ChoosingCream);
    EXPECT_EQ(cook.music(), "MainSound.mp3");
}

void spreadChocolate(Cook& cook)
{
    // Two creams are tapped in a row to show that the later choice wins.
    cook.tap("DeskCream_1.png");
    cook.tap("DeskCream_3.png");
    cook.waitForTouch();
    cook.look("creams");
    EXPECT_TRUE(cook.sees("Cream_Bolw3.png"));
    cook.tap("Cream_tool3.png");

    // The blade lies down and to the left of the finger: with the finger at {180, 160} it is near
    // {60, 50}, which is 120 across and 110 down.
    const Vec2 underBlade = onCake(cook, {60, 50});
    // Without this check the one after the stroke would prove nothing, as the bare cake might pass
    // for chocolate.
    EXPECT_FALSE(isChocolate(cook.colourAt(underBlade)));
    cook.drag(onCake(cook, {180, 160}), onCake(cook, {290, 185}));
    cook.look("spreading");
    EXPECT_TRUE(isChocolate(cook.colourAt(underBlade))) << "the cream shows while it is spread";
    EXPECT_FALSE(isChocolate(cook.colourAt(onCake(cook, {-90, 60})))) << "and only where the blade has been";
    coverCake(cook, "Cream3.png");
    cook.look("creamed");
    EXPECT_TRUE(cook.sitsIn("Cream3.png", "Cake_Stand.png"));
}

void decorate(Cook& cook)
{
    for (const auto& [icon, item] : {std::pair{"Deco_Icon1.png", "Cake_Decoretion1.png"},
                                     {"Deco_Icon2.png", "Cake_Cream1.png"},
                                     {"Deco_Icon4.png", "D_1.png"}})
    {
        cook.tap(icon);
        cook.waitForTouch();
        cook.tap(item);
        cook.look("decorating");
        EXPECT_EQ(cook.count(item), 2) << item << " is in the panel and on the cake";
    }
    cook.tap("Deco_Icon3.png");
    cook.waitForTouch();
    for (const Vec2 spot : {Vec2(-135, 55), Vec2(-80, 25), Vec2(80, 25), Vec2(135, 55), Vec2(-80, 95), Vec2(80, 95)})
        cook.tapAt(onCake(cook, spot));
    cook.wait(0.3s);
    cook.look("topped");
    // Six taps put six toppings on the cake, and the seventh picture is the one in the panel.
    EXPECT_EQ(cook.count("C_1.png"), 7);
}

using CakePlay = OnEveryWindow;
} // namespace

TEST_P(CakePlay, InStrawberryIsMadeDecoratedAndEaten)
{
    makeCakeBatter(cook, "Strawberry_1.png");
    EXPECT_TRUE(cook.sitsIn("Mix_Bowl_2_Strawberry4.png", "Big_Bowl1.png"));
    bake(cook, "Pan_OvenCake_Strawberry1.png", "Pan_OvenCake_Strawberry2.png");
    EXPECT_TRUE(cook.sitsIn("Strawberry1.png", "Cake_Stand.png"));
    spreadChocolate(cook);
    decorate(cook);
    // Both points are worked out while the decorated cake still stands here, before the arrow
    // takes it away.
    const Vec2 side = onCake(cook, {0, -80});
    const Vec2 flame = onCake(cook, {5, 140});

    finishDecoratingCake(cook);
    cook.wait(1s);
    cook.look("prompt");
    EXPECT_EQ(cook.text(), "Tap to Eat...");
    // Bites are tried only when touch is on and the separate decoration has gone from view.
    cook.waitUntil([&] { return cook.canTouch() && !cook.sees("Cake_Decoretion1.png"); }, "being served");
    const Tasting tasting(cook, side);
    tasting.expectBite();
    cook.tapAt(flame);
    EXPECT_THAT(cook.takeSounds(), ElementsAre("eat 2.mp3")) << "the candles can be bitten too";
    tasting.expectEatenUp(Eaten);
    EXPECT_FALSE(cook.sees("Strawberry1.png") || cook.sees("C_1.png")) << "only the stand is left";
    tasting.expectServedAgain();
}

TEST_P(CakePlay, InVanillaKeepsItsFlavourAndCanBeCreamedByTheBladeAlone)
{
    makeCakeBatter(cook, "vanilla_1.png");
    EXPECT_TRUE(cook.sees("Mix_Bowl_2_vanilla4.png"));
    bake(cook, "Pan_OvenCake_vanilla2.png", "Pan_OvenCake_vanilla3.png");
    EXPECT_TRUE(cook.sitsIn("Vanilla1.png", "Cake_Stand.png"));

    cook.tap("DeskCream_5.png");
    cook.tap("Cream_tool5.png");
    // The rubbed area lies up and to the right, so that the blade, about 120 to the left and 110
    // below the finger, sweeps from near {-100, -80} to {220, 100}. coverCake rubs the cake itself
    // instead.
    cook.rub({onCake(cook, {20, 30}), onCake(cook, {340, 210})}, cook.stepChanges());
    cook.waitForStep(Decorating);
    cook.look("blueberry");
    EXPECT_TRUE(cook.sees("Cream5.png"));
    EXPECT_THAT(cook.missing(), IsEmpty());
}
RUN_ON_EVERY_WINDOW(CakePlay);

TEST(Cake, HasNoDeadEnd)
{
    EXPECT_THAT(deadEnds(dishes::cake), IsEmpty());
}

TEST(Cake, TheWhiskStirsWhereTheFingerIsNotWhereItWentDown)
{
    Cook cook;
    flavourCakeBatter(cook, "Strawberry_1.png");
    cook.tap("Mix_Tool.png");
    const Vec2 inBowl = cook.at(600, 360);
    const Vec2 beside = cook.at(950, 120);

    cook.down(inBowl);
    // The finger shifts by one point each time, so that every move is a real one.
    for (int moves = 0; moves < 12; ++moves)
        cook.move(beside + Vec2(static_cast<float>(moves % 2), 0));
    const Rect whisk = cook.boxOf("Mix_Tool.png");
    const Rect bowl = cook.boxOf("Big_Bowl1.png");
    EXPECT_TRUE(bowl.contains(whisk.min) && whisk.centre().x > bowl.centre().x)
        << "a finger that leaves the bowl keeps the whisk in it, on its own side";
    cook.up();

    // Many a child puts the finger down beside the bowl and only then reaches in.
    cook.down(beside);
    // Going up and down by 20 points has to finish the mixing within 400 moves, although this
    // touch began outside the bowl.
    for (int moves = 0; cook.step() == dough::Mixing && moves < 400; ++moves)
        cook.move(inBowl + Vec2(0, static_cast<float>(moves % 2) * 20));
    EXPECT_EQ(cook.step(), dough::Mixed);
    EXPECT_TRUE(cook.sees("Mix_Bowl_2_Strawberry4.png"));
}

TEST(Cake, TheBakedCakeStaysInFrontOfTheOvenAsTheOvenLeaves)
{
    for (const Vec2 window : {Vec2(1136, 640), Vec2(2048, 1536)})
    {
        Cook cook(window);
        makeCakeBatter(cook, "Strawberry_1.png");
        fillCakePan(cook);
        putCakeInOven(cook);
        cook.tapHinted("Oven2.png");
        int overlaps = 0;
        int behind = 0;
        // Steps through at most 5 seconds, 300 frames at 60 a second, and stops early once the
        // loading picture shows.
        for (int frame = 0; frame < 300 && !cook.sees("Lodding.png"); ++frame, cook.wait(1s / 60.0))
        {
            if (frame % 6 == 0)
                cook.look("oven-leaving");
            for (const char* oven : {"Oven1.png", "Oven4.png"})
            {
                // Drawing order only matters where the two overlap, so an oven part that is hidden
                // or clear of the cake is passed over.
                if (!cook.sees(oven) || !cook.boxOf("Pan_OvenCake1.png").meets(cook.boxOf(oven)))
                    continue;
                ++overlaps;
                behind += !cook.isDrawnOver("Pan_OvenCake1.png", oven) || !cook.isDrawnOver("Pan_OvenCake2.png", oven);
            }
        }
        // Guards the next check, which would pass with nothing compared. A frame can add two, one
        // for each oven part.
        EXPECT_GT(overlaps, 60) << "from the door's opening until the oven has slid away from the cake";
        EXPECT_EQ(behind, 0) << "times that the cake was drawn behind the oven or its door, where they overlap, on a "
                             << window.x << " wide window";
        cook.waitForStep(cake::ChoosingCream);
        cook.wait(1s);
        cook.look("stand");
    }
}

TEST(Cake, ABowlTappedWhileItSlidesStillPoursOverThePan)
{
    Cook cook;
    makeCakeBatter(cook, "vanilla_1.png");
    cook.waitForStep(AwaitBowl);
    cook.snatch("Big_Bowl1.png");
    cook.wait(1s);
    EXPECT_THAT(cook.boxOf("Big_Bowl1.png").centre(), IsNear(Vec2(525, 500)));
    EXPECT_TRUE(cook.isDrawnOver("batter_falling_vanilla.png", "Pan_OvenCake2.png"));
}

TEST(Cake, ThePanelPagesThroughEveryDecorationAndStopsAtEitherEnd)
{
    Cook cook;
    reachCakeDecorations(cook);
    struct Case
    {
        const char* icon;
        const char* stem;
        std::size_t count;
    };
    for (const auto& [icon, stem, count] : {Case{"Deco_Icon1.png", "Cake_Decoretion", 5},
                                            {"Deco_Icon2.png", "Cake_Cream", 10},
                                            {"Deco_Icon3.png", "C_", 15},
                                            {"Deco_Icon4.png", "D_", 17}})
    {
        cook.tap(icon);
        // An up tap on the first page must change nothing, or the list gathered below would not
        // start at 1.
        tapArrow(cook, false);
        std::vector<int> offered;
        // A sound after the down arrow means that the page has turned. The sounds are cleared just
        // before that tap, so silence can only mean the last page, and the loop ends.
        for (bool turned = true; turned; turned = !cook.takeSounds().empty())
        {
            std::ranges::copy(shown(cook, stem), std::back_inserter(offered));
            cook.look("page");
            cook.takeSounds();
            tapArrow(cook, true);
        }
        std::vector<int> all(count);
        std::iota(all.begin(), all.end(), 1);
        // Equal lists mean that each number came exactly once and in order, with no page skipped
        // or shown twice.
        EXPECT_EQ(offered, all) << stem;
    }
    tapArrow(cook, false);
    // The panel was left on the last page, which holds 16 and 17 at five to a page, so one step up
    // shows 11 to 15.
    EXPECT_THAT(shown(cook, "D_"), ElementsAre(11, 12, 13, 14, 15));
    cook.tap("D_12.png");
    cook.tap("D_14.png");
    cook.tap("Deco_Icon4.png");
    EXPECT_THAT(shown(cook, "D_"), ElementsAre(1, 2, 3, 4, 5, 14)) << "the first page, and the last figure chosen";
    EXPECT_THAT(cook.missing(), IsEmpty());
}

TEST(Cake, AToppingLandsUnderTheFingerAndKeepsItsProportionOnALargeWindow)
{
    Cook cook({2272, 1280});
    reachCakeDecorations(cook);
    cook.tap("Deco_Icon3.png");
    cook.tap("C_4.png");
    const Vec2 backOfTop = onCake(cook, {20, 98});
    cook.tapAt(backOfTop);
    cook.tapAt(onCake(cook, {180, 120}));
    // Moving to another category clears the toppings from the panel, so the C_4.png counted and
    // measured below can only be the one on the cake.
    cook.tap("Deco_Icon1.png");
    EXPECT_EQ(cook.count("C_4.png"), 1) << "a tap beside the cake places nothing";
    EXPECT_THAT(cook.boxOf("C_4.png").centre(), IsNear(backOfTop));
    EXPECT_THAT(cook.boxOf("C_4.png").size(), IsNear(Vec2(110, 110)));
}

TEST(Cake, TheArrowNeedsAToppingAndThenActsInEveryCategory)
{
    Cook cook;
    reachCakeDecorations(cook);
    cook.tap("Deco_Icon3.png");
    finishDecoratingCake(cook);
    EXPECT_EQ(cook.step(), Decorating);

    topCake(cook);
    cook.tap("Deco_Icon2.png");
    finishDecoratingCake(cook);
    EXPECT_EQ(cook.step(), Eating);
}

TEST(Cake, EatingAgainAddsNothingThatWasNotChosen)
{
    Cook cook;
    reachCakeDecorations(cook);
    topCake(cook);
    cook.wait(1.5s);
    // The last point lies above the cake, where a figure would stand. None was chosen, so one
    // added by mistake on the second serving would change the colour there.
    const std::vector<Vec2> spots{onCake(cook, {0, 0}), onCake(cook, {-110, 50}), onCake(cook, {5, 130})};
    const auto colours = [&] {
        std::vector<engine::Colour> found;
        found.reserve(spots.size());
        for (const Vec2 spot : spots)
            found.push_back(cook.colourAt(spot));
        return found;
    };
    const auto asDecorated = colours();

    finishDecoratingCake(cook);
    cook.eatWhatShows();
    cook.tap("BT_Eat Again.png");
    EXPECT_EQ(colours(), asDecorated);
    EXPECT_GT(cook.eatWhatShows(), 8);
}

TEST(Cake, WithNoFigureTheWorktopAboveItIsNoCake)
{
    Cook cook;
    reachCakeDecorations(cook);
    topCake(cook);
    const Vec2 whereAFigureWouldStand = onCake(cook, {5, 150});
    const Vec2 top = onCake(cook, {0, 60});
    finishDecoratingCake(cook);
    cook.waitUntil([&] { return cook.canTouch() && !cook.sees("Cream2.png"); }, "being served");
    cook.takeSounds();
    cook.tapAt(whereAFigureWouldStand);
    cook.look("no-figure");
    EXPECT_THAT(cook.takeSounds(), IsEmpty());
    // A bite that works right afterwards shows that the silence above came from the spot and not
    // from touch being off.
    Tasting(cook, top).expectBite();
}

TEST(Cake, IsEatenUpOnceEveryPartOfItHasBeenBitten)
{
    Cook cook;
    makeCake(cook);
    cook.tap("BT_Eat Again.png");
    // The marker at (661, 435) lies behind its neighbour for every one of these bites.
    for (const int x : {735, 690, 645, 590, 545, 500, 450, 400})
        for (const int y : {450, 405, 360, 315, 270})
            cook.tapAt({x, y});
    // The forty taps, eight columns from the right with five rows each from the top, are all the
    // eating there is, so the last of them at the latest must finish the cake.
    EXPECT_EQ(cook.step(), Eaten);
}

/*
 * Starts at the dressing screen with a bun of the test's choice, spreads the mayonnaise, adds the
 * toppings and eats the burger. The helpers build on one another: openWithBun sets the bun and
 * opens the screen, spreadOnBun goes on to the finished mayonnaise, and reachCheese adds the
 * toppings up to the cheese. Spreading is judged by the colour at chosen points, the toppings by
 * drawing order, sounds and steps.
 */
#include "dishes/Tasting.h"
#include "dishes/burger/Buns.h"
#include "dishes/burger/BurgerPlay.h"
#include "services/GameGlobals.h"

using namespace support;
using namespace burger;

namespace
{
bool isMayonnaise(engine::Colour colour)
{
    // Blue is ignored: red 240 with green 220 passes, while red 240 with green 200 does not.
    return colour.r > 230 && colour.g > 215;
}

void openWithBun(Cook& cook, int bun)
{
    // Has to be set before the screen is opened, as nothing else tells the screen which bun to
    // show.
    IsBurger_Index = bun;
    cook.open("Veg_CuttingBurger");
}

void spreadOnBun(Cook& cook, int bun)
{
    openWithBun(cook, bun);
    fillMayonnaiseSpoon(cook);
    spreadMayonnaise(cook);
}

void reachCheese(Cook& cook)
{
    spreadOnBun(cook, 1);
    for (const char* icon : {"Icon_Cabbage.png", "Icon_Tikki.png", "Icon_Cheese.png"})
        chooseTopping(cook, icon);
}

using BurgerDressingPlay = OnEveryWindow;
} // namespace

TEST_P(BurgerDressingPlay, IsDressedAndEaten)
{
    openWithBun(cook, 6);
    fillMayonnaiseSpoon(cook);
    const Rect bun = cook.boxOf("chocolate_Bun1.png");
    // Scales points measured on a 580 by 530 bun to the size on show. A bun shown at 290 by 265
    // gives 0.5, so the middle lies 160 to the right of its lower left corner and 107.5 above it.
    const Vec2 unit = bun.size() / Vec2(580, 530);
    const Vec2 middle = bun.min + unit * Vec2(320, 215);
    const Vec2 aside = middle - unit * Vec2(90, 0);
    EXPECT_FALSE(isMayonnaise(cook.colourAt(middle)));
    // The finger stays above and to the right of the middle all the way, yet the mayonnaise must
    // appear at the middle, where the spoon reaches.
    cook.drag(middle + unit * 80.0f, middle + unit * Vec2(200, 100));
    cook.look("spreading");
    EXPECT_TRUE(isMayonnaise(cook.colourAt(middle))) << "it shows while it is spread";
    EXPECT_FALSE(isMayonnaise(cook.colourAt(aside))) << "and only where the spoon has been";
    spreadMayonnaise(cook);
    cook.wait(3.5s); // for the confetti to clear
    EXPECT_TRUE(isMayonnaise(cook.colourAt(aside)));

    addBurgerToppings(cook);
    // std::exchange hands back the layer below and stores the new one, so each topping is compared
    // with the one just before it: cabbage over mayonnaise, then patty over cabbage.
    std::string_view lower = "Mayonnaise.png";
    for (const char* upper : {"Cabbage.png", "burger_screen7_Tikki.png", "Burger_Cheese.png",
                              "burger_screen7_icon_item5.png", "burger_screen7_icon_item4.png"})
        EXPECT_TRUE(cook.isDrawnOver(upper, std::exchange(lower, upper))) << upper;

    cook.waitFor("BG_CompleteQuestion.png");
    cook.wait(2s);
    EXPECT_EQ(cook.text(), "Tap to Eat...");
    EXPECT_TRUE(cook.sitsIn("chocolate_Bun1.png", "burger_screen5_dish.png"));
    cook.wait(3.5s);
    Tasting(cook, middle).expectWholeMeal(Dressed);
}
RUN_ON_EVERY_WINDOW(BurgerDressingPlay);

TEST(BurgerDressing, EveryBunHoldsItsMayonnaiseAndNoChoiceGivesWholeWheat)
{
    for (int number = 0; number <= 6; ++number)
    {
        Cook cook;
        spreadOnBun(cook, number);
        // Number 0 means that no bun was chosen, and it is kept away from bunNumber.
        EXPECT_TRUE(cook.sitsIn("Mayonnaise.png", number == 0 ? "whole-wheat1.png" : bunNumber(number).base)) << number;
        cook.wait(3.5s);
        cook.look("spread-" + std::to_string(number));
        addBurgerToppings(cook);
        cook.wait(9s);
        cook.look("burger-" + std::to_string(number));
        EXPECT_THAT(cook.missing(), IsEmpty());
    }
}

TEST(BurgerDressing, TheSpoonWaitsUntilTheBowlStandsStill)
{
    Cook cook;
    openWithBun(cook, 1);
    cook.tap("Icon_Mayonnaise.png");
    cook.snatch("Sauce_Spoon.png");
    EXPECT_EQ(cook.step(), AwaitSpoon);
    cook.tap("Sauce_Spoon.png");
    cook.wait(3s);
    EXPECT_EQ(cook.step(), SpoonInHand);
    EXPECT_FALSE(cook.sees("Hand.png"));
}

TEST(BurgerDressing, ToppingsAnswerOnceAndInTheirTurn)
{
    Cook cook;
    reachCheese(cook);
    cook.wait(4.2s);
    cook.takeSounds();
    for (const char* icon : {"Icon_Mayonnaise.png", "Icon_Cheese.png", "Icon_veg4.png", "Icon_veg5.png"})
        cook.tap(icon);
    // Two of the icons have had their turn, the onion waits for the pad and the last one is not
    // due yet, so none may make a sound.
    EXPECT_THAT(cook.takeSounds(), IsEmpty()) << "the onion is bright, but the pad is not back";

    cutVegetable(cook, "Icon_veg4.png");
    EXPECT_EQ(std::ranges::count(cook.takeSounds(), "CuttingVeg1.mp3"), 6);
    cook.snatch("Knif1.png");
    EXPECT_EQ(cook.step(), ToppingReady) << "the leaving knife cuts nothing more";
}

TEST(BurgerDressing, AMenuLeftOpenAtTheLastToppingStillCloses)
{
    Cook cook;
    reachCheese(cook);
    cook.tap("BT_setting.png");
    cutVegetable(cook, "Icon_veg4.png");
    cutVegetable(cook, "Icon_veg5.png");
    ASSERT_EQ(cook.step(), Dressed);
    cook.tap("BT_setting.png");
    cook.wait(2s);
    EXPECT_THAT(cook.boxOf("BT_Share.png").centre(), IsNear(cook.boxOf("BT_setting.png").centre()));
}

TEST(BurgerDressing, IsEatenUpByTappingOnlyWhatShows)
{
    const char* asked = std::getenv("JOLLY_SEEDS");
    // Two seeds are tried unless the environment asks for more. The bun is seed % 6 + 1, so seed 1
    // takes bun 2, seed 6 takes bun 1, and 0 never comes up.
    for (std::uint32_t seed = 1; seed <= (asked ? std::stoul(asked) : 2); ++seed)
    {
        Cook cook({1136, 640}, seed);
        spreadOnBun(cook, static_cast<int>(seed % 6 + 1));
        addBurgerToppings(cook);
        EXPECT_NO_THROW(cook.eatWhatShows()) << "seed " << seed;
    }
}

TEST(BurgerDressing, IsEatenUpBeforeThePlateIsEmpty)
{
    Cook cook({1136, 640}, 266); // this eater leaves one marker with food only where an eaten one is met first
    makeBurger(cook);
    cook.waitFor("BT_Eat Again.png");
}

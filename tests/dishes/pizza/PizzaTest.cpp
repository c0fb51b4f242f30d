/*
 * Checks the pizza dish, from the dough to the last bite, with the stages of PizzaPlay.h bringing
 * the game to the point of interest. One test plays the whole dish on each window that
 * OnEveryWindow supplies. The others look at taps that come too early or too late, at the topping
 * picker, at the oven's glow and music, and at how many bites finish the pizza.
 */
#include "dishes/Tasting.h"
#include "dishes/pizza/PizzaPlay.h"

using namespace support;
using namespace pizza;

namespace
{
bool isSauce(engine::Colour colour)
{
    // Judged by red and green alone: (200, 60) counts as sauce, while (230, 200) does not, because
    // its green is too high.
    return colour.r > 150 && colour.g < 130;
}

using PizzaPlay = OnEveryWindow;
} // namespace

TEST_P(PizzaPlay, IsMadeAndEatenByDoingWhatTheHandShows)
{
    makeBase(cook);
    layBaseInPan(cook);
    EXPECT_TRUE(cook.sitsIn("Pizza_Pan3.png", "Pizza_Pan1.png"));

    cook.tap("Sauce_Spoon1.png");
    const Rect pan = cook.boxOf("Pizza_Pan1.png");
    const Vec2 middle = pan.centre();
    const Vec2 spoonGrip = pan.size() * Vec2(60.0 / 502, 50.0 / 366);
    EXPECT_FALSE(isSauce(cook.colourAt(middle)));
    // The finger holds the spoon one grip away from the end that spreads. Going from one grip to
    // three across therefore draws that end from the middle of the pan two grips to one side, and
    // the point checked on the other side must stay bare.
    cook.drag(middle + spoonGrip, middle + spoonGrip * Vec2(3, 1));
    EXPECT_TRUE(isSauce(cook.colourAt(middle))) << "the sauce shows while it is spread";
    EXPECT_FALSE(isSauce(cook.colourAt(middle - spoonGrip))) << "and only where the spoon has been";
    cook.look("sauce");
    addSauceAndCheese(cook);

    cook.look("toppings");
    // Two pieces each of one vegetable and one meat are laid, which the counts after baking have
    // to find again.
    cook.tap("Veg_icon2.png");
    cook.tapAt(cook.at(480, 330));
    cook.tapAt(cook.at(640, 260));
    cook.tap("icon_meat3.png");
    cook.tap("NonVeg_icon1.png");
    cook.tapAt(cook.at(600, 370));
    cook.tapAt(cook.at(470, 260));
    cook.wait(0.3s);
    cook.look("topped");

    putInOven(cook);
    cook.wait(1s);
    cook.look("baking");
    EXPECT_FALSE(cook.canTouch());
    EXPECT_TRUE(cook.sitsIn("Pizza_Pan1.png", "Oven2.png"));
    EXPECT_TRUE(cook.isDrawnOver("Oven2.png", "Pizza_Pan2.png"));
    cook.tapHinted("Oven2.png");
    EXPECT_EQ(cook.music(), "MainSound.mp3");
    EXPECT_EQ(cook.count("Veg_Afterbake_2.png"), 2);
    EXPECT_EQ(cook.count("Meat_Afterbake_1.png"), 2);
    cook.wait(1.2s);
    cook.look("baked");

    cook.waitFor("Alert_Task.png");
    cook.wait(1s);
    cook.look("prompt");
    EXPECT_EQ(cook.text(), "Tap to Eat...");
    EXPECT_TRUE(cook.sitsIn("Afterbake_pizza.png", "Pizza_Pan1.png"));

    cook.waitForStep(Eating);
    // Counted before the first bite, since a bite that removes nothing would leave the number as
    // it is.
    const std::size_t whole = cook.foodLeft().size();
    const Vec2 bitten = cook.boxOf("Pizza_Pan1.png").centre();
    const Tasting tasting(cook, bitten);
    tasting.expectBite();
    EXPECT_LT(cook.foodLeft().size(), whole) << "the pizza is not hidden under its own pan";
    tasting.expectEatenUp(Eaten);
    tasting.expectServedAgain();
    EXPECT_GT(cook.eatWhatShows(), 8);
}
RUN_ON_EVERY_WINDOW(PizzaPlay);

TEST(Pizza, HasNoDeadEnd)
{
    EXPECT_THAT(deadEnds(dishes::pizza), IsEmpty());
}

TEST(Pizza, TheLeavingPinIgnoresTaps)
{
    Cook cook;
    makeBase(cook);
    // Half a second after the rolling the pin is still on its way out, and a tap on it must not
    // move the step on.
    cook.wait(0.5s);
    cook.tapAt(cook.boxOf("Rolling_1.png").centre());
    EXPECT_EQ(cook.step(), dough::Rolled);
}

TEST(Pizza, TheLeavingPinDoesNotUnlockTheSauceWhileThePanStillSlides)
{
    Cook cook;
    makeBase(cook);
    cook.snatch("Flour_mix_3.png");
    cook.drag(cook.at(320, 300), cook.at(320, 310));
    cook.waitForStep(AwaitSpoon);
    // Read at the very moment the spoon is due, with no further wait, so the pan must already be
    // at rest when that step begins.
    EXPECT_THAT(cook.boxOf("Pizza_Pan1.png").centre(), IsNear(Vec2(454, 314)));
}

TEST(Pizza, ABaseTappedWhileItSlidesAsideGoesOnToItsPlace)
{
    Cook cook;
    makeBase(cook);
    cook.snatch("Flour_mix_3.png");
    cook.wait(0.5s);
    EXPECT_THAT(cook.boxOf("Pizza_Pan3.png").centre(), IsNear(Vec2(900, 300)));
}

TEST(Pizza, ThePickerPagesThroughBothKindsAndKeepsItsSlot)
{
    Cook cook;
    reachToppings(cook);
    EXPECT_TRUE(cook.sees("Veg_icon3.png"));
    EXPECT_FALSE(cook.sees("Veg_icon4.png") || cook.sees("Veg_icon5.png"));
    // Nothing has been picked yet, so the tap lays the first vegetable.
    cook.tapAt({568, 314});
    EXPECT_TRUE(cook.sees("Veg_use1.png")) << "before any choice";

    cook.tap("icon_meat3.png");
    cook.waitForTouch();
    cook.tapAt({900, 560});
    cook.tap("Meat_use9.png");
    EXPECT_FALSE(cook.sees("Meat_use2.png"));
    cook.takeSounds();
    cook.tapAt({500, 314});
    // The picture was there once already, to be tapped in the picker, so two of them mean that the
    // tap laid one.
    EXPECT_EQ(cook.count("Meat_use9.png"), 2);
    EXPECT_THAT(cook.takeSounds(), ElementsAre("test10.mp3"));

    cook.tapAt({244, 560});
    cook.wait(0.6s);
    EXPECT_TRUE(cook.sees("Meat_use5.png"));
    cook.tap("Icon_Veg11.png");
    cook.waitForTouch();
    // The tap falls beside the pizza at x 815, yet the piece has to land on it, with its middle to
    // the left of 760.
    cook.tapAt({815, 465});
    EXPECT_TRUE(cook.sitsIn("Veg_use9.png", "Pizza_Pan5.png"));
    EXPECT_LT(cook.boxOf("Veg_use9.png").centre().x, 760) << "a tap beside the pizza puts nothing on the worktop";
}

TEST(Pizza, TheParkedOvenCannotBeOpenedOnAVeryWideWindow)
{
    Cook cook({3200, 900});
    cook.choose(dishes::pizza);
    cook.waitForTouch();
    // On so wide a window this point can reach the oven where it is parked. Neither the sound of
    // its door nor the picture of it open may follow.
    cook.tapAt({330, 570});
    EXPECT_THAT(cook.takeSounds(), Not(Contains("fridge_Door.mp3")));
    EXPECT_FALSE(cook.sees("Oven1.png"));
}

TEST(Pizza, LeavingWhileTheOvenHumsGivesTheMusicBackOnlyIfItIsOn)
{
    for (const bool musicOn : {true, false})
    {
        Cook cook;
        reachToppings(cook);
        if (!musicOn)
        {
            cook.tap("BT_setting.png");
            cook.tap("BT_On_Music.png");
        }
        // The setting is changed before this, so the oven starts with the music either on or off.
        // Leaving must then bring back the main tune or, with music off, nothing at all.
        putInOven(cook);
        cook.back();
        EXPECT_EQ(cook.music(), musicOn ? std::optional<std::string>("MainSound.mp3") : std::nullopt);
    }
}

TEST(Pizza, TheOvenGlowsFromItsStartUntilThePizzaIsTakenOut)
{
    Cook cook;
    reachToppings(cook);
    cook.tap("BT_Next_Screen.png");
    const auto glows = [&] { return cook.sees("Oven_Glow.png"); };
    cook.tapHinted("Oven2.png");
    cook.wait(0.5s);
    const Rect oven = cook.boxOf("Oven1.png");
    // The point is given as shares of the oven's box, about 0.41 of the width and, with the height
    // counted from the other edge, 1 - 140/342 or about 0.59 of the height.
    const engine::Colour element = cook.colourAt(oven.min + oven.size() * Vec2(209.0f / 510, 1 - 140.0f / 342));
    EXPECT_LT(element.r + element.g + element.b, 400) << "the empty oven's element is dark";
    // The four controls that come before the start are used in turn, and the glow must stay away
    // after each; it is the fifth, below, that lights it.
    for (const char* control : {"Pizza_Pan2.png", "Oven4.png", "Oven_Button1.png", "Oven_Button2.png"})
    {
        cook.tapHinted(control);
        cook.wait(0.5s);
        cook.look("cold-oven");
        EXPECT_FALSE(glows()) << "after " << control;
    }
    cook.tapHinted("Oven_Button4.png");
    cook.wait(2s);
    cook.look("hot-oven");
    EXPECT_TRUE(glows());
    cook.tapHinted("Oven2.png");
    cook.wait(1.2s);
    cook.look("taken-out");
    EXPECT_FALSE(glows());
}

TEST(Pizza, NineBitesRoundTheCrustEatItUpOnASquarishWindow)
{
    Cook cook({1136, 852});
    reachPrompt(cook);
    cook.waitForStep(Eating);
    const Vec2 middle = cook.boxOf("Pizza_Pan1.png").centre();
    // The bites go round in a ring, given from the middle of the pan. The step is checked before
    // each, so eight must not be enough and the ninth must finish the pizza.
    for (const Vec2 bite : {Vec2(-120, 60), Vec2(-10, 105), Vec2(60, 105), Vec2(125, 70), Vec2(185, 10), Vec2(110, -60),
                            Vec2(30, -100), Vec2(-60, -100), Vec2(-150, -50)})
    {
        EXPECT_EQ(cook.step(), Eating);
        cook.tapAt(middle + bite);
    }
    EXPECT_EQ(cook.step(), Eaten);
}

TEST(Pizza, BitesCountOnlyWhileItIsServed)
{
    Cook cook;
    reachPrompt(cook);
    // Old sounds are cleared first, then taps rain on the pizza for as long as touch is locked.
    // The one sound heard may be the prompt closing, so none of the taps counted as a bite.
    for (cook.takeSounds(); !cook.canTouch();)
        cook.tapAt({550, 260});
    EXPECT_THAT(cook.takeSounds(), ElementsAre("pop_up_close.mp3"));

    cook.eatWhatShows();
    cook.takeSounds();
    cook.tapAt({550, 160});
    EXPECT_THAT(cook.takeSounds(), IsEmpty());
}

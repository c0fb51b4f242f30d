/*
 * Plays the cupcake on every window and then tests the parts where a child may stray: early taps,
 * the edges of the hand's movement, the decorating panels and clearing the cake. The helpers read
 * the scene through the sprites that Cook reports, find tray icons by position and pass them to a
 * check. Decorating tests start from bakeCupcake or makeCupcake, so they depend on the whole
 * baking having gone through.
 */
#include "dishes/cupcake/CupcakePlay.h"
#include "support/Testing.h"

#include <glm/common.hpp>

#include <set>

using namespace support;
using namespace cupcake;

namespace
{
/// Where the hand's fingertip goes in two seconds.
Rect fingertipRange(Cook& cook)
{
    cook.waitFor("Hand.png");
    // Starts inside out, with min at the far corner of the window and max at zero, so the first
    // sample sets both: a tip at (500, 300) makes the range exactly that point.
    Rect range{cook.window(), {0, 0}};
    for (const Seconds start = cook.time(); cook.time() - start < 2s; cook.wait(0.05s))
    {
        const Rect hand = cook.boxOf("Hand.png");
        // The fingertip is the middle of the picture's right edge.
        const Vec2 tip{hand.max.x, hand.centre().y};
        range = {glm::min(range.min, tip), glm::max(range.max, tip)};
    }
    return range;
}

/// What is seen on the worktop, apart from the kitchen, the menu and the hand.
std::set<std::string> onWorktop(const Cook& cook)
{
    // A set lists a repeated picture once and in sorted order, which is why the tests can compare
    // it with a fixed list; how often a picture shows has to be asked of count.
    std::set<std::string> pictures;
    for (const SpriteView& view : cook.seen())
        if (!view.picture.starts_with("BT_") && !view.picture.starts_with("BG_") && view.picture != "Hand.png")
            pictures.insert(view.picture);
    return pictures;
}

/// The picture in a slot of the right-hand tray, counted from the top, which is then tapped.
std::string chooseFromTray(Cook& cook, int slot)
{
    // Slots are 100 apart and y grows upwards, so slot 0 is tapped at y = 555 and slot 4 at y =
    // 155.
    const Vec2 point{1010, 555 - 100 * slot};
    std::string icon;
    // The last sprite under the point wins. Box_Set.png marks the chosen icon and is passed over,
    // or it could be returned in the icon's place. With nothing under the point the result is
    // empty.
    for (const SpriteView& view : cook.seen())
        if (view.box.contains(point) && view.picture != "Box_Set.png")
            icon = view.picture;
    cook.tapAt(point);
    return icon;
}

/// Chooses everything on every page of a panel, and hands each icon's picture to `check`. Returns how many differed.
template <typename Check>
std::size_t chooseEverything(Cook& cook, std::string_view mainIcon, int pages, Check check)
{
    // The arrow is tapped by position because the pages in between show two sprites of the same
    // picture, and a name would not tell them apart.
    constexpr Vec2 nextArrow{1086, 108};
    std::set<std::string> icons;
    showChoices(cook, mainIcon);
    for (int page = 1; page <= pages; ++page)
    {
        // Four pages give 1, 2, 2 and 1 arrows; two pages give 1 and 1.
        EXPECT_EQ(cook.count("next_arrow.png"), page == 1 || page == pages ? 1 : 2);
        for (int slot = 0; slot < 5; ++slot)
            check(*icons.insert(chooseFromTray(cook, slot)).first);
        cook.look("page");
        cook.tapAt(nextArrow);
        cook.wait(0.35s);
    }
    return icons.size();
}

using CupcakePlay = OnEveryWindow;
} // namespace

TEST_P(CupcakePlay, IsMadeAndDecoratedByDoingWhatTheHandShows)
{
    cook.choose(dishes::cupcake);
    EXPECT_THAT(onWorktop(cook), IsEmpty()) << "nothing is parked in view";
    addCupcakeIngredients(cook);
    EXPECT_TRUE(cook.canTouch()) << "the menu can be used while the water runs";
    EXPECT_EQ(cook.count("Big_Bowl_egg.png"), 2);
    EXPECT_EQ(cook.count("Chees.png"), 2);
    mixCupcakeBatter(cook);
    EXPECT_THAT(onWorktop(cook), ElementsAre("Bowl_Mix12.png", "C_Big_Bowl.png", "C_Big_Bowl1.png", "Tool_Mix2.png"));
    EXPECT_TRUE(cook.sitsIn("Bowl_Mix12.png", "C_Big_Bowl1.png"));

    // Measured before the next step, at which the batter is drawn at 0.9 of this size: 200 wide
    // becomes 180.
    const Vec2 mixedSize = cook.boxOf("Bowl_Mix12.png").size();
    cook.waitForStep(AwaitSpoon);
    EXPECT_THAT(cook.boxOf("Bowl_Mix12.png").size(), IsNear(mixedSize * 0.9f)) << "the batter still fits its bowl";
    fillCupcakeCup(cook);
    EXPECT_TRUE(cook.sitsIn("Cup1.png", "Cupcake_Dish.png"));

    putCupcakeInOven(cook);
    cook.wait(1s);
    cook.look("baking");
    EXPECT_FALSE(cook.canTouch());
    EXPECT_TRUE(cook.sitsIn("Oven_Dish_Cupcake_Dish.png", "Oven2.png"));
    // The height may differ by a twentieth of the oven's: 20 for an oven 400 high.
    EXPECT_NEAR(cook.boxOf("Oven_Dish_Cupcake_Dish.png").centre().y, cook.boxOf("Oven1.png").centre().y,
                cook.boxOf("Oven1.png").size().y / 20)
        << "it rests on the rack";
    EXPECT_TRUE(cook.isDrawnOver("Oven2.png", "Oven_Dish_Cupcake_Dish.png"));
    takeCupcakeOut(cook);
    cook.look("plain");
    EXPECT_EQ(cook.music(), "MainSound.mp3");
    EXPECT_FALSE(cook.sees("Oven1.png") || cook.sees("Cup_Spoon1.png") || cook.sees("C_Big_Bowl.png"));
    EXPECT_TRUE(cook.sitsIn("Cup1.png", "Cupcake_Dish.png"));

    showChoices(cook, "Main_icon_Cup.png");
    cook.tap("icon_Cup1.png");
    cook.look("wrapper");
    showChoices(cook, "Main_icon_Cream.png");
    cook.tap("Icon_Cream11.png");
    cook.look("cream");
    showChoices(cook, "Main_icon_Jelly.png");
    cook.tap("candy_5.png");
    scatterToppings(cook, "Deco_Cream11.png");
    cook.wait(1.7s);
    cook.look("decorated");
    // The icon in the tray shares its picture with the seven toppings.
    EXPECT_EQ(cook.count("candy_5.png"), 1 + 7);
    EXPECT_TRUE(cook.sees("Done.png") && cook.sees("Reset.png"));
    EXPECT_THAT(cook.missing(), IsEmpty());
}
RUN_ON_EVERY_WINDOW(CupcakePlay);

TEST(Cupcake, HasNoDeadEnd)
{
    EXPECT_THAT(deadEnds(dishes::cupcake), IsEmpty());
}

// The check with awaited + 1 relies on the step after a waiting one being the step of its own
// action. Touch comes back early only for the water, the one case where the menu may be used
// during the action.
TEST(Cupcake, SomethingTappedOnItsWayInBringsBackNeitherTheHandNorTouch)
{
    Cook cook;
    cook.choose(dishes::cupcake);
    for (const auto& [item, awaited] : {std::pair{"Cup_Cape_FLOUR.png", AwaitFlour},
                                        {"Egge_2.png", AwaitFirstEgg},
                                        {"Egge_1.png", AwaitSecondEgg},
                                        {"CheeseBowl_2.png", AwaitButter},
                                        {"Vanilla.png", AwaitVanilla},
                                        {"cup2_0.png", AwaitWater},
                                        {"Tool_Mix1.png", AwaitMixer}})
    {
        cook.waitForStep(awaited);
        cook.snatch(item);
        cook.wait(1.5s);
        EXPECT_EQ(cook.step(), awaited + 1) << item;
        EXPECT_FALSE(cook.sees("Hand.png")) << item;
        EXPECT_EQ(cook.canTouch(), awaited == AwaitWater) << item;
    }
    cook.waitForStep(AwaitSpoon);
}

TEST(Cupcake, TheOvenAnswersWhereTheFingertipStops)
{
    Cook cook;
    cook.choose(dishes::cupcake);
    addCupcakeIngredients(cook);
    mixCupcakeBatter(cook);
    fillCupcakeCup(cook);

    // The corners of the range are the extremes the fingertip reaches, so the door is tried at the
    // lowest left and the oven's button at the highest right.
    const Rect atDoor = fingertipRange(cook);
    EXPECT_FALSE(cook.sees("Cup1.png")) << "the oven does not stand on the cupcake";
    cook.tapAt(atDoor.min);
    // Stops the test here, since the taps below need the opened oven.
    ASSERT_TRUE(cook.sees("Oven4.png"));

    cook.tapHinted("Oven4.png");
    cook.tapAt(fingertipRange(cook).max);
    EXPECT_TRUE(cook.sees("Oven_ButtonBG.png"));
}

TEST(Cupcake, EveryIconGivesWhatItShows)
{
    Cook cook;
    bakeCupcake(cook);
    // Cuts the number out of a picture's name: "Icon_Cream11.png" gives "11", as stoi stops at the
    // dot. A name without a digit from 1 to 9, such as the empty one from a bare slot, makes
    // substr throw.
    const auto number = [](const std::string& icon) {
        return std::to_string(std::stoi(icon.substr(icon.find_first_of("123456789"))));
    };
    const auto wrapperIsOn = [&](const std::string& icon) {
        EXPECT_TRUE(cook.isDrawnOver("Deco_Cup_" + number(icon) + "_1.png", "Deco_Cup_" + number(icon) + ".png"))
            << icon;
    };
    const auto creamIsOn = [&](const std::string& icon) {
        EXPECT_TRUE(cook.sees("Deco_Cream" + number(icon) + ".png")) << icon;
    };
    // Two sprites are expected, the icon in the tray and the topping just laid; an icon offered
    // twice would leave three.
    const auto toppingGoesOn = [&](const std::string& icon) {
        cook.tapAt({568, 400});
        EXPECT_EQ(cook.count(icon), 2) << icon;
    };
    // Five slots a page make 10 wrappers, 20 creams and 20 toppings. The creams come before the
    // toppings, which are not offered without one.
    EXPECT_EQ(chooseEverything(cook, "Main_icon_Cup.png", 2, wrapperIsOn), 10);
    EXPECT_EQ(chooseEverything(cook, "Main_icon_Cream.png", 4, creamIsOn), 20);
    EXPECT_EQ(chooseEverything(cook, "Main_icon_Jelly.png", 4, toppingGoesOn), 20);
    EXPECT_THAT(cook.missing(), IsEmpty());
}

TEST(Cupcake, ToppingsNeedACreamAndThenSettleItUntilTheChildStartsAgain)
{
    Cook cook;
    bakeCupcake(cook);
    showChoices(cook, "Main_icon_Jelly.png");
    EXPECT_FALSE(cook.sees("candy_1.png"));
    showChoices(cook, "Main_icon_Cream.png");
    cook.tap("Icon_Cream13.png");
    showChoices(cook, "Main_icon_Jelly.png");
    cook.tap("candy_2.png");
    scatterToppings(cook, "Deco_Cream13.png");

    // The one sprite left is the icon in the tray.
    cook.tap("Reset.png");
    EXPECT_EQ(cook.count("candy_2.png"), 1);
    showChoices(cook, "Main_icon_Cup.png");
    EXPECT_FALSE(cook.sees("icon_Cup1.png")) << "Reset alone only clears the toppings";

    cook.tap("candy_2.png");
    scatterToppings(cook, "Deco_Cream13.png");
    // The second tap falls while the first is still being answered and must not keep the cake from
    // going. Reset after Done then brings cake and cream back and, unlike the earlier Reset, opens
    // the wrappers to choice again.
    cook.tap("Done.png");
    cook.wait(0.2s);
    cook.tap("Done.png");
    cook.waitUntil([&] { return !cook.sees("Cup_1After1.png"); }, "the cake going");
    cook.tap("Reset.png");
    cook.wait(0.5s);
    EXPECT_TRUE(cook.sees("Cup_1After1.png") && cook.sees("Deco_Cream13.png"));
    EXPECT_EQ(cook.count("candy_2.png"), 1);
    showChoices(cook, "Main_icon_Cup.png");
    EXPECT_TRUE(cook.sees("icon_Cup1.png"));
}

TEST(Cupcake, AToppingLandsOnTheCreamForAsLongAsItIsChosen)
{
    Cook cook;
    makeCupcake(cook);
    const Rect cream = cook.boxOf("Deco_Cream11.png");
    // Points are given on a cream 190 wide. Drawn 285 wide, the scale is 1.5, and (100, 60) is
    // tapped 150 right of and 90 above its lower left corner; the landing place is turned back
    // into the same units.
    const float scale = cream.size().x / 190;
    const auto place = [&](Vec2 point) {
        cook.tapAt(cream.min + point * scale);
        return (cook.boxOf("candy_1.png").centre() - cream.min) / scale;
    };
    EXPECT_THAT(place({100, 60}), IsNear(Vec2(100, 60)));
    // At this height the cream reaches from 55 to 125, so a tap beside it is moved sideways to the
    // nearer edge and keeps its y.
    EXPECT_THAT(place({10, 60}), IsNear(Vec2(55, 60)));
    EXPECT_THAT(place({170, 60}), IsNear(Vec2(125, 60)));
    EXPECT_LT(place({30, 150}).y, 100) << "nothing hangs in the air beside the swirl";

    // Counted before both the rim tap and the tap after the choice is dropped, so the comparison
    // shows that neither laid a topping.
    const int before = cook.count("candy_1.png");
    place({100, 30});
    EXPECT_TRUE(cook.sees("Box_Set.png")) << "a tap on the wrapper's rim keeps the choice";
    cook.tapAt({300, 400});
    place({100, 60});
    EXPECT_EQ(cook.count("candy_1.png"), before);

    showChoices(cook, "next_arrow.png");
    cook.tap("fruit_1.png");
    showChoices(cook, "Main_icon_Jelly.png");
    EXPECT_FALSE(cook.sees("Box_Set.png")) << "the chosen fruit is not on the first page";
}

TEST(Cupcake, ClearedToppingsAreGoneAndNotJustHidden)
{
    Cook cook;
    makeCupcake(cook);
    // Counts the owners of the topping's texture, the frame's own included, so a number means
    // something only beside another taken the same way. The 0L matches the type of use_count,
    // which the lambda's single return type needs.
    const auto holdersOfPicture = [&] {
        for (const engine::Quad& quad : cook.frame())
            if (quad.texture->name == "candy_1.png")
                return quad.texture.use_count();
        return 0L;
    };
    cook.tap("Reset.png");
    const long afterFirstRound = holdersOfPicture();
    ASSERT_GT(afterFirstRound, 0);
    scatterToppings(cook, "Deco_Cream11.png");
    ASSERT_GT(holdersOfPicture(), afterFirstRound);
    cook.tap("Done.png");
    // A topping that was merely hidden would still hold the texture and keep the count above the
    // first round's.
    EXPECT_EQ(holdersOfPicture(), afterFirstRound);
}

/*
 * Goes through a table of dish screens in a window of 2048x1536, opens the settings menu on each
 * and checks where its first and last buttons stand, then presses the back key and checks that it
 * leads to ChooseBunch with the expected sounds. A screen with a card is reached by choosing its
 * dish, a second screen by its name.
 */
#include "support/Testing.h"

using namespace support;

namespace
{
/// The design points of the settings button and of Share, the last of the four that fan out from it.
struct Fan
{
    Vec2 first;
    Vec2 last;
};

// Share stands 320 design points from the settings button in row and column, but 360 in wideRow
// (418 - 58).
constexpr Fan row{{45, 590}, {365, 590}};
constexpr Fan column{{45, 590}, {45, 270}};
constexpr Fan wideRow{{58, 585}, {418, 585}};

const std::vector<std::string> click{Player::hush, "PlayButton.mp3"};
const std::vector<std::string> silence;

struct Screen
{
    const char* name;
    const Dish* card; ///< null for a dish's second screen
    Fan menu;
    // One of the two lists above, which live as long as the program, so copies of a Screen can
    // share them.
    const std::vector<std::string>& backKey;
};

const Screen screens[] = {
    {"PlayAreaSandwish", &dishes::sandwich, column, silence},
    {"Veg_Cutting", nullptr, column, silence},
    {"HotDogScreen", &dishes::hotDog, wideRow, silence},
    {"BurgerScreen", &dishes::burger, row, click},
    {"Veg_CuttingBurger", nullptr, column, click},
    {"PizzaScreen", &dishes::pizza, row, click},
    {"Waffles_Screen", &dishes::waffles, row, click},
    {"Crepes_Screen", &dishes::crepes, row, click},
    {"DoughnutScreen", &dishes::doughnut, row, click},
    {"CakeScreen", &dishes::cake, row, click},
    {"Gingerbread", &dishes::gingerbread, row, click},
    {"Cup_cake", &dishes::cupcake, column, silence},
};

using EveryDish = testing::TestWithParam<Screen>;
} // namespace

TEST_P(EveryDish, OpensFromItsCardWithItsOwnMenuAndBackKey)
{
    const Screen& screen = GetParam();
    Cook cook({2048, 1536});
    if (screen.card)
        cook.choose(*screen.card);
    else
        cook.open(screen.name);
    ASSERT_EQ(cook.screen(), screen.name);

    cook.tap("BT_setting.png");
    cook.waitForTouch();
    EXPECT_THAT(cook.boxOf("BT_setting.png").centre(), IsNear(cook.at(screen.menu.first.x, screen.menu.first.y)));
    EXPECT_THAT(cook.boxOf("BT_Share.png").centre(), IsNear(cook.at(screen.menu.last.x, screen.menu.last.y)));

    // Empties what the taps so far have played, so that only the back key's sounds are compared
    // below.
    cook.takeSounds();
    cook.back();
    EXPECT_EQ(cook.screen(), "ChooseBunch");
    EXPECT_EQ(cook.takeSounds(), screen.backKey);
}

INSTANTIATE_TEST_SUITE_P(, EveryDish, testing::ValuesIn(screens), [](const auto& test) { return test.param.name; });

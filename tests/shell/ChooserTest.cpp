/*
 * Tests the dish chooser: turning its two pages, opening dishes from them and leaving for the
 * title. The fixture opens the chooser on each of several windows, and expectPage checks a whole
 * page at once by its cards, its heading and the look of its arrows. Arrows are tapped by
 * position, because both use the same picture.
 */
#include "kit/Timing.h"

using namespace support;

namespace
{
constexpr Vec2 leftArrow{58, 220};
constexpr Vec2 rightArrow{1079, 220};

class Chooser : public OnEveryWindow
{
protected:
    Chooser()
    {
        cook.open("ChooseBunch");
        cook.wait(0.5s);
    }

    void tapArrow(Vec2 point) { cook.tapAt(cook.at(point.x, point.y)); }

    void expectPage(int page)
    {
        for (const Dish& dish : dishes::all)
            EXPECT_EQ(cook.sees(dish.card), dish.page == page) << dish.name;
        EXPECT_EQ(cook.sees("Level_Title.png"), page == 1);
        for (const SpriteView& view : cook.seen())
        {
            if (view.picture != "BT_Next_Screen_1.png")
                continue;
            // The two sides agree for the left arrow on page 1 and the right arrow on page 2. On
            // page 1 the left arrow gives true == true and is dimmed to 150, while the right gives
            // false == true and stays at 255.
            const bool leadsNowhere = (view.box.min.x < cook.window().x / 2) == (page == 1);
            EXPECT_EQ(view.opacity, leadsNowhere ? 150 : 255);
            EXPECT_NEAR(view.box.size().x, view.box.size().y, 0.01) << "the arrow is round";
        }
    }
};
} // namespace

TEST_P(Chooser, TurnsItsPagesWithTouchLocked)
{
    expectPage(1);
    for (const auto& [arrow, page] : {std::pair{rightArrow, 2}, {leftArrow, 1}})
    {
        tapArrow(arrow);
        EXPECT_THAT(cook.takeSounds(), ElementsAre(Player::hush, "PlayButton.mp3"));
        EXPECT_THAT(secondsLocked(cook), IsAbout(1));
        expectPage(page);

        // The same arrow again now points past the last page, so nothing may lock, sound or turn.
        tapArrow(arrow);
        EXPECT_TRUE(cook.canTouch()) << "there is no page beyond";
        EXPECT_THAT(cook.takeSounds(), IsEmpty());
        expectPage(page);
    }
}

TEST_P(Chooser, OpensOnlyDishesOfThePageShownAndComesBackToIt)
{
    tapArrow(rightArrow);
    cook.waitForTouch();
    cook.takeSounds();
    cook.tap(dishes::pizza.card);
    EXPECT_EQ(cook.screen(), "PizzaScreen");
    EXPECT_THAT(cook.takeSounds(), ElementsAre("test10.mp3"));

    cook.back();
    cook.wait(0.5s);
    // The chooser was left on page 2 and has to come back to it, not to page 1.
    expectPage(2);

    const Vec2 wherePizzaWas = cook.boxOf(dishes::pizza.card).centre();
    tapArrow(leftArrow);
    cook.waitForTouch();
    // The pizza card is hidden on page 1 but must not answer a tap at its old place either.
    // Another card may lie there, so the test asks only that the pizza does not open.
    cook.tapAt(wherePizzaWas);
    EXPECT_NE(cook.screen(), "PizzaScreen");
}

RUN_ON_EVERY_WINDOW(Chooser);

TEST(ChooserExits, LeadToTheTitleEachWithItsOwnClick)
{
    Cook cook;
    cook.open("ChooseBunch");
    cook.tap("Arrow.png");
    EXPECT_EQ(cook.screen(), "MainMenu");
    EXPECT_THAT(cook.takeSounds(), ElementsAre("test10.mp3", "TitleGame.mp3"));

    cook.open("ChooseBunch");
    cook.back();
    EXPECT_EQ(cook.screen(), "MainMenu");
    // The back key hushes what is playing first, which the arrow on the screen does not.
    EXPECT_THAT(cook.takeSounds(), ElementsAre(Player::hush, "PlayButton.mp3", "TitleGame.mp3"));
}

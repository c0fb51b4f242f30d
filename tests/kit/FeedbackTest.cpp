/*
 * Checks what a player gets in return for doing well: spoken praise, bursts of particles and
 * twinkling stars. Praise is read from the sounds played, bursts from the particle systems on the
 * stage, and stars from the sprites with their picture. Times are measured by letting the game run
 * until a count changes, so each measurement begins where the one before it ended.
 */
#include "engine/ParticleSystem.h"
#include "kit/PlainDish.h"

#include <set>

using namespace support;

namespace
{
// Passed to PlainDish as a template argument by reference, so it has to be an object with static
// storage and not a local one.
constexpr DishStyle variedPraise{.startsPraiseAtRandom = true};

class SquashingDish : public PlainDish<>
{
    // Gives the same style for any burst, with unlike scales across and down so that a mix-up of
    // the two would show.
    [[nodiscard]] BurstStyle burstStyle(std::string_view /*plist*/) const override
    {
        return {.z = 500, .life = 1.8s, .scale = {0.55f, 0.25f}};
    }
};

/// Each burst's unit square in the window: it starts at the burst's point and is as large as its scale.
std::vector<Rect> bursts()
{
    std::vector<Rect> found;
    engine::runtime().stage.scene()->visitShown([&](const Node& node, const engine::Transform& toWindow) {
        // The type is the only thing that tells a burst from other nodes. The transform includes
        // that of the parents, so bursts that hang on food are measured in the window too.
        if (dynamic_cast<const engine::ParticleSystem*>(&node))
            found.push_back(engine::bounds(toWindow, engine::unitSquare));
    });
    return found;
}

std::vector<Vec2> stars(const Cook& cook)
{
    std::vector<Vec2> points;
    for (const SpriteView& view : cook.sprites())
        if (view.picture == "Star_2.png")
            points.push_back(view.box.centre());
    return points;
}

class Bursts : public OnPlainDish
{
protected:
    // The window is twice the design size, so a burst of scale 1 comes out 2 pixels large.
    Bursts() : OnPlainDish({2272, 1280}) {}

    double secondsUntilThereAre(std::size_t count)
    {
        return secondsUntil(cook, [&] { return bursts().size() == count; });
    }
};

using Praise = OnPlainDish;
} // namespace

TEST_F(Praise, GoesRoundThirteenClips)
{
    // One call more than there are clips, so the last has to be the first clip again.
    // "excellent_01.mp3" stands twice in the round.
    for (int i = 0; i < 14; ++i)
        dish.RandomSound();
    EXPECT_THAT(cook.takeSounds(),
                ElementsAre("Excellent.mp3", "thatsGreat.mp3", "awesome1.mp3", "excellent_01.mp3", "fantastic.mp3",
                            "good_job_01.mp3", "nice.mp3", "Awesome.mp3", "perfect-04.mp3", "Superb.mp3",
                            "excellent_01.mp3", "well_done_01.mp3", "woow_01.mp3", "Excellent.mp3"));
}

TEST_F(Praise, StartsAnywhereInDishesThatAskForIt)
{
    // Each visit builds a new dish, which picks its own start. If the 13 places are equally
    // likely, a given one is missed in 100 visits about 3 times in 10,000.
    for (int visit = 0; visit < 100; ++visit)
        enter<PlainDish<variedPraise>>().RandomSound();
    const std::vector<std::string> firstWords = cook.takeSounds();
    // Thirteen places but 12 names, because one clip is in the round twice.
    EXPECT_EQ(std::set(firstWords.begin(), firstWords.end()).size(), 12U);
}

TEST_F(Bursts, FitTheWindowAndEachLiveTheirOwnLife)
{
    dish.CallPartical({300, 200}, "explosion_0.plist");
    // An unknown burst must add nothing and must not throw, so one burst is left to count.
    dish.CallPartical({300, 200}, "no such burst.plist");
    ASSERT_EQ(bursts().size(), 1U);
    EXPECT_THAT(bursts().front().min, IsNear(Vec2(300, 200)));
    EXPECT_THAT(bursts().front().size(), IsNear(Vec2(2, 2)));

    cook.wait(0.5s);
    dish.CallPartical({600, 200}, "explosion_0.plist");
    // The bursts begin 0.5 s apart and each lives 3 s. The first is gone 2.5 s from here, the
    // second 0.5 s after that; a shared clock would end both together.
    EXPECT_THAT(secondsUntilThereAre(1), IsAbout(2.5));
    EXPECT_THAT(secondsUntilThereAre(0), IsAbout(0.5));
}

TEST_F(Bursts, TakeTheirDishsStyle)
{
    enter<SquashingDish>().CallPartical({0, 0}, "explosion_0.plist");
    // Scales of 0.55 and 0.25 in a window of twice the size give 1.1 and 0.5. Times 100, a slip of
    // 0.01 in the scale counts as 2 instead of 0.02.
    EXPECT_THAT(bursts().at(0).size() * 100.0f, IsNear(Vec2(110, 50)));
    EXPECT_THAT(secondsUntilThereAre(0), IsAbout(1.8));
}

TEST_F(Bursts, OnFoodMoveAndScaleWithIt)
{
    Sprite& food = dish.add({.picture = "Pizza_Pan3.png", .at = {500, 500}, .scale = 2});
    // The point is in the food's own coordinates, where half the size is its middle. That is why
    // the burst is expected at the food's new position after the move.
    DishScreen::CallParticalPizaa(food, food.size() / 2.0f, "explosion_0.plist");
    food.setPosition({700, 400});
    EXPECT_THAT(bursts().at(0).min, IsNear(Vec2(700, 400)));
    // The window's factor of 2 times the food's own 2.
    EXPECT_THAT(bursts().at(0).size(), IsNear(Vec2(4, 4)));
    EXPECT_THAT(secondsUntilThereAre(0), IsAbout(1));
}

TEST(Stars, TwinkleInTwoSetsByTurnsAndNeverPileUp)
{
    const auto firstSet = Contains(IsNear(Vec2(503, 530)));
    const auto secondSet = Contains(IsNear(Vec2(603, 661)));
    Cook cook;
    cook.open("MainMenu");
    EXPECT_THAT(secondsUntil(cook, [&] { return !stars(cook).empty(); }), IsAbout(1));
    // Moves the looks to 0.8 s into each turn of one second, well away from the moment when the
    // sets change over.
    cook.wait(0.8s);
    for (int second = 0; second < 20; ++second, cook.wait(1s))
    {
        EXPECT_THAT(stars(cook), second % 2 == 0 ? firstSet : secondSet);
        EXPECT_THAT(stars(cook), Not(second % 2 == 0 ? secondSet : firstSet));
        // A limit that would soon be passed in 20 turns if stars of earlier turns were left on the
        // stage.
        EXPECT_LE(stars(cook).size(), 12U);
        EXPECT_TRUE(cook.sees("Star_2.png"));
    }
}

TEST(Stars, AreShiftedInTheChooserOnTabletsOnly)
{
    // The second window is 1024 wide, like some tablets, but too wide for its height to be one, so
    // its stars stay put.
    for (const auto& [window, shift] : {std::pair<Vec2, Vec2>{{2048, 1536}, {100, -70}}, {{1024, 600}, {0, 0}}})
    {
        Cook cook(window);
        cook.open("ChooseBunch");
        // The shift is added after the conversion, so it is in window pixels and does not grow
        // with the layout.
        EXPECT_THAT(stars(cook), Contains(IsNear(cook.at(503, 530) + shift)));
    }
}

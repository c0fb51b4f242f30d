#include "dishes/stations/DoughStation.h"
#include "dishes/cake/CakePlay.h"
#include "dishes/doughnut/DoughnutPlay.h"
#include "kit/PlainDish.h"
#include "support/Camera.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

using namespace support;

namespace
{
/// The real dishes lock touch and whisk the flour bag away once it has poured. This one leaves it within reach.
class UntidyDish : public PlainDish<>
{
public:
    DoughStation station{*this, {.bowlBack = "Pan_Mix.png", .bowlFront = "Pan_Mix1.png"}};

private:
    void TouchOnSprite() override { station.tap(); }
    void CompleteedTask() override { returnControl(); }
};

/// How many pixels of the whisk are drawn over the bowl's front, which is its near rim and its wall, in a picture of
/// the window shrunk to half the design's width, which is quicker.
int whiskOverFront(const Cook& cook, std::string_view front)
{
    const float shrink = 568 / cook.window().x;
    const auto drawnWithout = [&](std::initializer_list<std::string_view> pictures) {
        engine::DrawList quads = cook.frame();
        std::erase_if(quads, [&](const engine::Quad& quad) {
            return std::ranges::find(pictures, quad.texture->name) != pictures.end();
        });
        for (engine::Quad& quad : quads)
            quad.shape = engine::placement({0, 0}, 0, Vec2(shrink)) * quad.shape;
        return camera().capture(quads, glm::floor(cook.window() * shrink));
    };
    const engine::Image all = drawnWithout({});
    const engine::Image noWhisk = drawnWithout({"Mix_Tool.png", "Mix_Tool1.png"});
    const engine::Image noFront = drawnWithout({"Mix_Tool.png", "Mix_Tool1.png", front});
    const auto differ = [](engine::Colour a, engine::Colour b) {
        return glm::distance(glm::vec3(a), glm::vec3(b)) > 30;
    };
    int over = 0;
    for (int row = 0; row < all.size.y; ++row)
        for (int x = 0; x < all.size.x; ++x)
            over += differ(all.at(x, row), noWhisk.at(x, row)) && differ(noWhisk.at(x, row), noFront.at(x, row));
    return over;
}

/// The two bowls: from the start of the dish until the whisk waits.
void pourPizzaDough(Cook& cook)
{
    cook.choose(dishes::pizza);
    pourDoughIngredients(cook);
}

void pourDoughnutDough(Cook& cook)
{
    startDoughnutDough(cook);
    cook.tapHinted("MilkBottol_1.png");
    cook.waitForStep(dough::AwaitWhisk);
}

void pourCakeBatter(Cook& cook)
{
    flavourCakeBatter(cook, "Strawberry_1.png");
    cook.waitForStep(dough::AwaitWhisk);
}

/// The three dishes that stir in the bowl with the whisk, each on a window of its own.
struct Mixer
{
    const char* dish;
    Vec2 window;
    void (*pour)(Cook&);
    const char* front; ///< the bowl's near rim and wall
};
const Mixer mixers[] = {{"pizza", {1136, 640}, pourPizzaDough, "Pan_Mix1.png"},
                        {"cake", {2048, 1536}, pourCakeBatter, "Big_Bowl1_2.png"},
                        {"doughnut", {2048, 1536}, pourDoughnutDough, "Big_Bowl1_2.png"}};

/// A few stray pixels of the whisk's edge over the bowl's front at the most.
constexpr int fewPixels = 12;

/// Where the whisk is drawn, in either picture.
Rect whiskBox(const Cook& cook)
{
    return cook.boxOf(cook.sees("Mix_Tool1.png") ? "Mix_Tool1.png" : "Mix_Tool.png");
}

using DoughStationPlay = OnEveryWindow;
} // namespace

TEST_P(DoughStationPlay, TheWaterAndEveryHeapLandInThePan)
{
    cook.open("PizzaScreen");
    pourDoughIngredients(cook);
    cook.waitFor("water1.png");
    const Rect stream = cook.boxOf("water1.png");
    EXPECT_TRUE(cook.boxOf("Flour_pan.png").contains({stream.centre().x, stream.min.y}));
    EXPECT_LT(stream.min.y, cook.boxOf("Flour_pan.png").centre().y) << "the stream does not end in the air";

    cook.waitForStep(dough::AwaitWhisk);
    for (const char* heap : {"Flour_pan.png", "salt1.png", "sugar1.png", "yeast1Powder.png", "Water111.png"})
        EXPECT_TRUE(cook.sitsIn(heap, "Pan_Mix1.png")) << heap;
}
RUN_ON_EVERY_WINDOW(DoughStationPlay);

TEST(DoughStation, IngredientsAnswerOnlyInTheirTurn)
{
    Cook cook;
    cook.open("PizzaScreen");
    cook.tapHinted("Flour1.png");
    cook.waitForTouch();
    for (const char* early : {"Sugar.png", "Yeast1.png", "Burrito_Water4.png"})
        cook.tap(early);
    EXPECT_EQ(cook.step(), dough::AwaitSalt);
    EXPECT_TRUE(cook.canTouch());
}

TEST(DoughStation, TheFlourIsPouredOnlyOnce)
{
    Cook cook;
    UntidyDish& dish = enter<UntidyDish>();
    dish.station.bringInBowl();
    cook.tap("Flour1.png");
    cook.waitForTouch();
    dish.step = dough::AwaitWater;

    cook.tap("Flour2.png");
    EXPECT_EQ(cook.step(), dough::AwaitWater);
    EXPECT_TRUE(cook.canTouch());
}

TEST(DoughStation, TheSaltIsHushedBeforeThePraiseAndLocksTouchUntilItIsDone)
{
    Cook cook;
    cook.open("PizzaScreen");
    cook.tapHinted("Flour1.png");
    cook.tapHinted("Pasta_Bowl_salt.png");
    const Seconds start = cook.time();
    EXPECT_THAT(cook.takeSounds(), ElementsAre("add_powder.mp3", "add_powder.mp3", "Excellent.mp3"));
    cook.waitForTouch();
    EXPECT_THAT(cook.takeSounds(), ElementsAre("add_powder.mp3", Player::hush, "thatsGreat.mp3"));
    EXPECT_NEAR((cook.time() - start).count(), 4.35, 0.05);
}

TEST(DoughMixer, CountsOnlyStrokesInTheBowl)
{
    Cook cook;
    cook.open("PizzaScreen");
    pourDoughIngredients(cook);
    cook.tapHinted("Mix_Tool.png");
    cook.drag({100, 100}, {200, 100});
    EXPECT_TRUE(cook.sees("Hand.png"));

    // A child may hold the whisk's head in the dough, or the finger itself.
    int strokes = 0;
    for (cook.down({600, 360}); cook.step() == dough::Mixing && strokes < 500;)
        cook.move({600, ++strokes % 2 == 0 ? 360 : 260});
    EXPECT_EQ(strokes, 179);
    EXPECT_FALSE(cook.sees("salt1.png"));
}

TEST(RollingTable, APinTakenAsItComesInBringsNoHandToRollWith)
{
    struct Case
    {
        const char* dish;
        void (*pour)(Cook&);
        const char* mixed;
        const char* lump;
    };
    for (const auto& [dish, pour, mixed, lump] :
         {Case{"pizza", pourPizzaDough, "Pan_Mix_7.png", "Flour_mix_1.png"},
          Case{"doughnut", pourDoughnutDough, "eggMix7.png", "Flour_Rolling1.png"}})
    {
        Cook cook;
        pour(cook);
        mixDough(cook);
        cook.wait(3.8s);
        cook.tapHinted(mixed);
        cook.followHand(cook.stepChanges());
        cook.snatch("Rolling.png");
        cook.wait(3s);
        EXPECT_FALSE(cook.sees("Hand.png")) << dish << ": the child is rolling already";
        cook.rub(cook.boxOf(lump), cook.stepChanges());
        EXPECT_EQ(cook.step(), dough::Rolled) << dish;
    }
}

TEST(DoughMixer, DrawsTheWhiskInTheBowlWhereverTheFingerIs)
{
    // Low in the bowl, where strokes count with the whisk's head over the wall, and well outside it.
    const Vec2 fingers[] = {{568, 255}, {568, 237}, {460, 280}, {680, 310}, {568, 150}, {950, 280}, {568, 600}};
    for (const auto& [dish, window, pour, front] : mixers)
    {
        Cook cook(window);
        pour(cook);
        cook.tap("Mix_Tool.png");
        // From the whisk to the bowl and back, where strokes begin and stop counting; the cake has no hand for it.
        std::vector<Vec2> handsWay;
        for (int frame = 0; frame < 100 && cook.sees("Hand.png"); ++frame, cook.wait(1s / 60.0))
            handsWay.emplace_back(cook.boxOf("Hand.png").max.x, cook.boxOf("Hand.png").centre().y);

        for (const Vec2 design : fingers)
        {
            const Vec2 finger = cook.at(design.x, design.y);
            cook.down(finger);
            for (int wiggle = 0; wiggle < 12; ++wiggle)
                cook.move(finger + Vec2(wiggle % 2, 0));
            cook.look("whisk");
            EXPECT_LT(whiskOverFront(cook, front), fewPixels)
                << dish << " with the finger at " << design.x << ", " << design.y;
            cook.up();
        }
        if (!handsWay.empty())
            cook.down(handsWay.front());
        for (const Vec2 finger : handsWay)
        {
            cook.move(finger);
            EXPECT_LT(whiskOverFront(cook, front), fewPixels) << dish << " following the hand at " << finger.x;
        }
        EXPECT_EQ(cook.step(), dough::Mixing);
    }
}

TEST(DoughMixer, IsInTheBowlSoonWhateverTheFingerDoes)
{
    for (const Mixer& mixer : mixers)
    {
        Cook cook(mixer.window);
        mixer.pour(cook);
        const Vec2 inBowl = cook.at(600, 330);
        const Vec2 nudge = cook.at(1, 1);
        // Once there, the whisk follows the finger's next move pixel for pixel, rather than sliding on.
        const auto expectThere = [&](std::string_view what, Vec2 finger) {
            cook.look("whisk");
            EXPECT_LT(whiskOverFront(cook, mixer.front), fewPixels) << mixer.dish << " " << what;
            const Vec2 drawn = whiskBox(cook).centre();
            cook.move(finger + nudge);
            EXPECT_LT(glm::distance(whiskBox(cook).centre(), drawn), glm::length(nudge) * 1.5f)
                << mixer.dish << " " << what;
        };

        // The child taps the whisk twice, makes one small move and stops.
        cook.tap("Mix_Tool.png");
        cook.tap("Mix_Tool.png");
        cook.down(inBowl);
        cook.move(inBowl + nudge);
        cook.wait(0.3s);
        expectThere("after one move and a rest", inBowl + nudge);

        // Out of the batter and back in, where the whisk sinks, and the finger lifts at once and comes back.
        cook.move(cook.at(950, 150));
        cook.move(inBowl);
        cook.up();
        cook.wait(0.3s);
        cook.down(inBowl);
        expectThere("after the finger lifted", inBowl);
        EXPECT_EQ(cook.step(), dough::Mixing) << mixer.dish;
    }
}

TEST(DoughMixer, LeavesWithoutItsFroth)
{
    for (const auto& [dish, window, pour, front] : mixers)
    {
        Cook cook(window);
        pour(cook);
        cook.tap("Mix_Tool.png");
        const Vec2 inBowl = cook.at(600, 330);
        cook.down(inBowl);
        for (int moves = 0; cook.step() == dough::Mixing && moves < 400; ++moves)
            cook.move(inBowl + cook.at(0, 20) * static_cast<float>(moves % 2));
        ASSERT_EQ(cook.step(), dough::Mixed) << dish;

        // Until it has left the window, which takes it about a second.
        const auto seen = [&] { return cook.sees("Mix_Tool.png") || cook.sees("Mix_Tool1.png"); };
        int frame = 0;
        int frothy = 0;
        for (; frame < 120 && seen(); ++frame, cook.wait(1s / 60.0))
        {
            if (frame % 10 == 0)
                cook.look("whisk-leaving");
            frothy += cook.sees("Mix_Tool1.png");
        }
        EXPECT_EQ(frothy, 0) << dish << ": frames that drag the froth along the table";
        EXPECT_LT(frame, 120) << dish << ": the whisk has not left";
    }
}

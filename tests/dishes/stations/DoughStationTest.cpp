#include "dishes/stations/DoughStation.h"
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
    struct Case
    {
        const char* dish;
        Vec2 window;
        void (*pour)(Cook&);
        const char* front;
    };
    // Low in the bowl, where strokes count with the whisk's head over the wall, and well outside it.
    const Vec2 fingers[] = {{568, 255}, {568, 237}, {460, 280}, {680, 310}, {568, 150}, {950, 280}, {568, 600}};
    for (const auto& [dish, window, pour, front] :
         {Case{"pizza", {1136, 640}, pourPizzaDough, "Pan_Mix1.png"},
          Case{"doughnut", {2048, 1536}, pourDoughnutDough, "Big_Bowl1_2.png"}})
    {
        Cook cook(window);
        pour(cook);
        cook.tapHinted("Mix_Tool.png");
        std::vector<Vec2> handsWay; // from the whisk to the bowl and back, where strokes begin and stop counting
        for (int frame = 0; frame < 100; ++frame, cook.wait(1s / 60.0))
            handsWay.emplace_back(cook.boxOf("Hand.png").max.x, cook.boxOf("Hand.png").centre().y);

        // A few stray pixels of its edge at the most.
        constexpr int fewPixels = 12;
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
        cook.down(handsWay.front());
        for (const Vec2 finger : handsWay)
        {
            cook.move(finger);
            EXPECT_LT(whiskOverFront(cook, front), fewPixels) << dish << " following the hand at " << finger.x;
        }
        EXPECT_EQ(cook.step(), dough::Mixing);
    }
}

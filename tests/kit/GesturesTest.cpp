/*
 * Checks the hand that shows a gesture and the tools that the player then drags over the food. The
 * hand moves by itself with time, so its tests wait and look where it is. The tools move only by
 * stroke(), which places the tool and its probe at their offsets from the finger and answers
 * whether the food was met. The first stroke that counts also puts the hand away.
 */
#include "kit/DragAndDrop.h"
#include "kit/PlainDish.h"
#include "kit/Spreader.h"

#include <glm/geometric.hpp>

using namespace support;

namespace
{
class Hand : public OnPlainDish
{
protected:
    Hand() : OnPlainDish({2048, 1536}) {}

    // Times add up: each call waits on from the one before, so a row of calls follows a single
    // movement.
    void expectAfter(Seconds time, Vec2 point)
    {
        cook.wait(time);
        EXPECT_THAT(cook.boxOf("Hand.png").centre(), IsNear(point));
    }
};

using Strokes = OnPlainDish;
} // namespace

TEST_F(Hand, SlidesToAndFroUntilItIsHidden)
{
    EXPECT_FALSE(cook.sees("Hand.png"));
    // One second out and half a second back. The third look, 2 s after the start, is therefore
    // halfway through the second round.
    dish.hand.show({{100, 100}, {300, 200}, 1s, 0.5s});
    expectAfter(1s, cook.at(300, 200));
    expectAfter(0.5s, cook.at(100, 100));
    expectAfter(0.5s, cook.at(200, 150));

    dish.hand.hide();
    // Two whole rounds, so a hand that only paused would be seen again.
    cook.wait(3s);
    EXPECT_FALSE(cook.sees("Hand.png"));
}

TEST_F(Hand, RestartsForAStepWithAHintAndCarriesOnForOneWithout)
{
    constexpr StepHint hints[] = {{3, {{0, 0}, {9, 9}, 1s}}, {7, {{100, 100}, {300, 100}, 1s}}};
    EXPECT_TRUE(dish.hand.showFor(7, hints, dish.centred));
    cook.wait(0.7s);
    // Asking again for the same step starts the movement afresh: 0.5 s later the hand is halfway.
    // Had it gone on, it would be 1.2 s into its movement by then.
    EXPECT_TRUE(dish.hand.showFor(7, hints, dish.centred));
    expectAfter(0.5s, dish.centred(200, 100));

    // No hint is listed for step 8. The answer is false and the hand keeps the path of step 7,
    // whose end it reaches after another 0.5 s.
    EXPECT_FALSE(dish.hand.showFor(8, hints));
    expectAfter(0.5s, dish.centred(300, 100));
}

TEST_F(Strokes, CountOnlyWhileTheToolsTipIsOnTheFood)
{
    Sprite& tool = dish.add({.picture = "Arrow.png"});
    Sprite& tip = dish.addProbe({.picture = "Dummy_1_1.png"});
    Sprite& food = dish.addProbe({.picture = "Dummy_1_1.png", .at = {500, 300}});
    const DragAndDrop drag{.item = tool, .itemOffset = {0, 30}, .probe = tip, .probeOffset = {-200, 0}, .target = food};
    StrokeCounter counter(dish.hand);
    dish.hand.show({{100, 100}, {300, 100}, 1s});
    cook.wait(0.1s);

    // The finger is on the food, but the tip is 200 to its left at 300, so this does not count.
    // The tool follows all the same, 30 off the finger.
    EXPECT_FALSE(counter.stroke(drag, {500, 300}));
    EXPECT_THAT(tool.position(), IsNear(Vec2(500, 330)));
    EXPECT_TRUE(cook.sees("Hand.png"));

    EXPECT_TRUE(counter.stroke(drag, {700, 300}));
    // Tip and food use the same picture, so with their centres one width apart their edges just
    // touch. One pixel further they are apart.
    EXPECT_TRUE(counter.stroke(drag, {700 + food.size().x, 300})) << "boxes that touch meet";
    EXPECT_FALSE(counter.stroke(drag, {701 + food.size().x, 300}));
    EXPECT_EQ(counter.strokeCount, 2);
    EXPECT_FALSE(cook.sees("Hand.png"));
}

TEST_F(Strokes, SpreadAtTheToolsTipUntilEveryMarkerIsPassed)
{
    constexpr Marker ends[] = {{{468, 320}}, {{668, 320}}};
    Sprite& plain = dish.add({.picture = "Pizza_Pan3.png", .at = {568, 320}});
    // The canvas has to take its picture of the food before the sprite is hidden. From then on the
    // canvas alone shows the food, so strokes can change it.
    dish.canvas.CaptureState({dish.background, plain});
    plain.hide();
    Sprite& brush = dish.canvas.addBrush("Eat.png", 1);
    Spreader spoon{.canvas = dish.canvas,
                   .tool = dish.add({.picture = "Arrow.png"}),
                   .toolOffset = {0, 200},
                   .brush = brush,
                   .brushOffset = {-100, 0},
                   .probe = brush,
                   .markers = {dish, {.markers = ends, .place = dish.at, .picture = "Eat.png"}}};
    const auto isPlainAt = [this](Vec2 point) {
        // Looks for a spot within 5 of the point.
        return std::ranges::any_of(cook.foodLeft(), [&](Vec2 spot) { return glm::distance(spot, point) < 5; });
    };

    EXPECT_EQ(spoon.stroke({200, 100}), Spreader::Missed);
    // The brush is 100 to the left of the finger, at 468. Only there does the food change, while
    // under the finger at 568 it stays plain.
    EXPECT_EQ(spoon.stroke({568, 320}), Spreader::OnTheFood);
    EXPECT_THAT(spoon.tool.position(), IsNear(Vec2(568, 520)));
    EXPECT_FALSE(isPlainAt({468, 320}));
    EXPECT_TRUE(isPlainAt({568, 320}));
    // Brings the brush to 668, the second marker, and with both passed the food counts as covered.
    EXPECT_EQ(spoon.stroke({768, 320}), Spreader::Covered);
}

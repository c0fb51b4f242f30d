/*
 * Plays a meal from serving to the last bite and on to another helping, and checks the markers
 * that decide when the food is gone. A small dish passes the taps that its menu does not take to
 * the eating stage, which cuts holes into the food, marks what was bitten and at the end brings in
 * a button to eat again. The tests watch the outcome through the window's colours, the sounds and
 * the sprites. The marker tests work without the stage and lay single dabs over markers of known
 * size.
 */
#include "kit/EatingStage.h"
#include "kit/PlainDish.h"

using namespace support;

namespace
{
constexpr const char* againButton = "BT_Eat Again.png";
constexpr Vec2 leftHalf{468, 320};
constexpr Vec2 rightHalf{668, 320};
// The optional marker in the middle lets two bites, one on each half, finish the meal although
// nobody touches it.
constexpr Marker halves[] = {{leftHalf}, {{568, 400}, Marker::Optional}, {rightHalf}};
constexpr int eatStep = 31;

/// Two bites and it is gone. Its step is the same before, during and after the meal, so that cannot guard the bites.
class Snack : public PlainDish<>
{
public:
    Snack() { step = eatStep; }

    int helpings = 1;
    // Declared before the eating stage, which takes a reference to it on construction; members are
    // built in the order of their declaration.
    Sprite& food = add({.picture = "Pizza_Pan3.png", .at = at(568, 320)});
    EatingStage eating{*this,
                       {.plate = food,
                        .layers = food,
                        .food = food,
                        .markers = {.markers = halves, .place = at, .picture = "Eat.png"},
                        .eatStep = eatStep,
                        .finishedStep = eatStep,
                        .onServedAgain = [this] { ++helpings; }}};

private:
    // The menu is asked first, so a tap on one of its buttons is not taken for a bite as well.
    void TouchOnSprite() override
    {
        if (!menu.tap())
            eating.tap();
    }
};

class Eating : public testing::Test
{
protected:
    /// Whether a tap at a design point sounds like a bite.
    bool bites(Vec2 point)
    {
        // Throws away earlier sounds, so that the comparison below sees those of this tap alone
        // and fails if there is more than one.
        cook.takeSounds();
        cook.tapAt(snack.at(point));
        return cook.takeSounds() == std::vector<std::string>{"eat 2.mp3"};
    }

    void eatUp()
    {
        EXPECT_TRUE(bites(leftHalf));
        EXPECT_TRUE(bites(rightHalf));
    }

    [[nodiscard]] bool buttonIsShown() const
    {
        // Goes by the list of sprites and not by what the window shows, so it is already true
        // while the button is still outside the window.
        return std::ranges::count(cook.sprites(), againButton, &SpriteView::picture) > 0;
    }

    [[nodiscard]] engine::Colour colourAt(Vec2 point) const { return cook.colourAt(snack.at(point)); }

    // The window does not have the proportions of the 1136 × 640 design, so design points have to
    // go through the dish's at() before they are tapped or looked at.
    Cook cook{{1024, 768}};
    Snack& snack = enter<Snack>();
};

class Markers : public OnPlainDish
{
protected:
    // Exactly twice the design size, so a design point is two pixels and the sums below stay
    // whole.
    Markers() : OnPlainDish({2272, 1280}) {}

    /// Markers 80 design points wide, which is 160 pixels here.
    CheckpointMarkers layOut(std::span<const Marker> markers, Marking marking = Marking::FirstMet, double scale = 1)
    {
        return {dish, {markers, dish.at, "Dummy_1_1.png", scale, marking}};
    }

    // A brush one pixel wide, in window pixels and not in design points, to probe the edges of a
    // marker.
    static Rect dab(float x) { return {{x, 0}, {x + 1, 1}}; }
};
} // namespace

TEST_F(Markers, UnderOneBrushAreMarkedByTheDishsRule)
{
    // In pixels the markers span 120 to 280 and 200 to 360, so a dab at 240 lies on both.
    constexpr Marker overlapping[] = {{{100, 0}}, {{140, 0}}};
    const auto dabsToFinish = [&](Marking marking) {
        CheckpointMarkers markers = layOut(overlapping, marking);
        int dabs = 0;
        // Nine is a cap: when the first marker takes each dab, the second is never reached and the
        // loop would not end.
        for (; dabs < 9 && !markers.allMarked(); ++dabs)
            markers.mark(dab(240));
        return dabs;
    };
    EXPECT_EQ(dabsToFinish(Marking::EveryMarkerMet), 1);
    EXPECT_EQ(dabsToFinish(Marking::FirstMetStillUnmarked), 2);
    EXPECT_EQ(dabsToFinish(Marking::FirstMet), 9) << "the first shields the second for good";
}

TEST_F(Markers, ThatAreOptionalHoldNothingUpButStillShield)
{
    constexpr Marker three[] = {{{100, 0}, Marker::Optional}, {{140, 0}}, {{900, 0}, Marker::Optional}};
    CheckpointMarkers markers = layOut(three);
    // The optional marker is met first and takes the dab, so the required one behind it stays
    // unmarked. At 300 the dab is past the first one's edge at 280 and reaches the second.
    markers.mark(dab(240));
    EXPECT_FALSE(markers.allMarked());
    markers.mark(dab(300));
    EXPECT_TRUE(markers.allMarked());
    markers.reset();
    EXPECT_FALSE(markers.allMarked());
}

TEST_F(Markers, AreSizedByWindowLayoutAndTheirOwnScale)
{
    constexpr Marker large[] = {{{100, 0}, Marker::Required, 3}};
    CheckpointMarkers markers = layOut(large, Marking::FirstMet, 0.5);
    // The width is 80 × 3 × 0.5 = 120 design points or 240 pixels, centred on 200, so the marker
    // ends at 320. One pixel beyond misses, while touching the edge counts.
    markers.mark(dab(321));
    EXPECT_FALSE(markers.allMarked());
    markers.mark(dab(320));
    EXPECT_TRUE(markers.allMarked());
}

TEST_F(Eating, CutsAHoleUnderTheFingerAndServesTheDishWholeAgain)
{
    const engine::Colour food = colourAt(leftHalf);
    const engine::Colour otherFood = colourAt(rightHalf);
    // Hiding the food gives the colour of the bare table at both spots, which is what a hole has
    // to show later.
    snack.food.hide();
    const engine::Colour table = colourAt(leftHalf);
    const engine::Colour otherTable = colourAt(rightHalf);
    ASSERT_NE(food, table);

    snack.eating.serve();
    EXPECT_EQ(colourAt(leftHalf), food);
    EXPECT_TRUE(bites(leftHalf));
    EXPECT_EQ(colourAt(leftHalf), table);
    EXPECT_EQ(colourAt(rightHalf), otherFood);
    EXPECT_TRUE(bites(rightHalf));
    EXPECT_EQ(colourAt(rightHalf), otherTable);
    EXPECT_THAT(cook.foodLeft(), IsEmpty());

    cook.tap(againButton);
    EXPECT_EQ(colourAt(leftHalf), food);
    // Only one half is bitten this time. If the marks of the first helping were kept, this bite
    // would end the meal.
    EXPECT_TRUE(bites(rightHalf));
    EXPECT_THAT(cook.foodLeft(), Not(IsEmpty())) << "the other half has to be bitten again too";
}

TEST_F(Eating, EndsWithTheMenuOpenAndTheButtonInTheMiddle)
{
    snack.eating.serve();
    eatUp();
    EXPECT_THAT(secondsUntil(cook, [&] { return buttonIsShown(); }), IsAbout(0.5));
    // Time for the button to slide to its resting place, where its position is checked.
    cook.wait(1.2s);
    EXPECT_THAT(cook.boxOf(againButton).centre(), IsNear(cook.at(568, 350)));

    cook.tap(againButton);
    // The menu's button must work after the meal, so touch is free again and the menu is open.
    cook.tap("BT_Back.png");
    EXPECT_EQ(cook.screen(), "ChooseBunch");
}

TEST_F(Eating, BitesOnlyOnThePlateAndWhileTheCanvasShowsTheDish)
{
    EXPECT_FALSE(bites(leftHalf)) << "before it is served";
    snack.eating.serve();
    EXPECT_FALSE(bites({200, 320})) << "beside the plate";
    eatUp();
    cook.wait(3s);
    EXPECT_FALSE(bites({400, 250})) << "after it is eaten up";
    EXPECT_TRUE(cook.canTouch()) << "the ending does not run again";
}

TEST_F(Eating, TheButtonIsHiddenAndDeadUntilTheDishIsFinished)
{
    snack.eating.serve();
    EXPECT_FALSE(buttonIsShown());
    cook.tapAt(cook.at(568, 750));
    // The count starts at 1 for the opening helping, so a tap that reached the hidden button would
    // make it 2.
    EXPECT_EQ(snack.helpings, 1);
}

TEST_F(Eating, TheButtonTappedAsItSlidesStopsAndLeavesNoGhost)
{
    snack.eating.serve();
    eatUp();
    cook.snatch(againButton);
    cook.wait(2s);
    EXPECT_FALSE(buttonIsShown());
    // This is where the button would have come to rest. A bite there proves that the food is back
    // and that nothing unseen takes the tap.
    EXPECT_TRUE(bites({568, 350}));
    EXPECT_EQ(snack.helpings, 2);

    eatUp();
    cook.waitUntil([&] { return buttonIsShown(); }, "the button");
    EXPECT_FALSE(cook.sees(againButton)) << "it comes from above the window once more";
}

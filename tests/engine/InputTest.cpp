/*
 * Feeds presses, moves, lifts and keys to the engine's input and checks what a layer hears of them
 * once a frame has run. The listener writes each event with its x coordinate into one string,
 * which `nextFrame` returns and empties, so each check covers a single frame.
 */
#include "Fixture.h"

#include <utility>

namespace engine
{
namespace
{
struct Listener : Layer
{
    [[nodiscard]] bool acceptsTouch() const override { return !guarded; }
    void onTouchesBegan(Vec2 point) override
    {
        note("down", point);
        // Set after the note, so the touch that raises the guard is itself still heard.
        guarded = guardsOnTouch;
    }
    void onTouchesMoved(Vec2 point) override { note("move", point); }
    void onTouchesEnded(Vec2 point) override { note("up", point); }
    void onKeyReleased(Key key) override { heard += key == Key::Back ? "back;" : "key;"; }
    void note(const std::string& what, Vec2 point)
    {
        heard += what + " " + std::to_string(static_cast<int>(point.x)) + ";";
    }

    bool guarded = false;
    bool guardsOnTouch = false;
    std::string heard;
};

class InputTest : public Fixture
{
protected:
    InputTest() { runtime().stage.present(std::move(made)); }

    std::string nextFrame()
    {
        tick();
        return std::exchange(listener.heard, "");
    }

    std::unique_ptr<Listener> made = std::make_unique<Listener>();
    // Bound before the constructor's body moves `made` into the stage, and good afterwards because
    // the move hands over the pointer and not the object.
    Listener& listener = *made;
    Input& input = runtime().input;
};

TEST_F(InputTest, AFrameDeliversOneMoveAtMostAndLosesNoTap)
{
    input.press({1, 0});
    input.move({2, 0});
    input.move({3, 0});
    input.lift();
    input.press({4, 0});
    input.lift();
    EXPECT_EQ(listener.heard, "");
    // The moves to 2 and 3 become one, with the latest point.
    EXPECT_EQ(nextFrame(), "down 1;move 3;up 3;down 4;up 4;");
    EXPECT_EQ(nextFrame(), "");
}

TEST_F(InputTest, AMoveCountsOnlyWhilePressedAndOnlyIfThePointChanged)
{
    input.move({1, 0});
    input.lift();
    EXPECT_EQ(nextFrame(), "");
    input.press({2, 0});
    input.move({2, 0});
    EXPECT_EQ(nextFrame(), "down 2;");
    input.move({3, 0});
    input.move({2, 0});
    // The finger is back where it was last heard, so there is nothing to tell.
    EXPECT_EQ(nextFrame(), "");
    input.lift();
    input.move({4, 0});
    EXPECT_EQ(nextFrame(), "up 2;");
}

TEST_F(InputTest, TheGuardDropsTouchesAtOnceButNotKeysAndAHeldFingerMovesAgainAfterIt)
{
    listener.guardsOnTouch = true;
    input.press({1, 0});
    input.lift();
    input.press({2, 0});
    input.move({3, 0});
    input.releaseKey(Key::Back);
    // The guard rises at the first press and drops the rest of the same frame's touches.
    EXPECT_EQ(nextFrame(), "down 1;back;");

    listener.guarded = false;
    EXPECT_EQ(nextFrame(), "");
    // The finger pressed at 2 was never lifted, so this move counts although its press went
    // unheard.
    input.move({4, 0});
    EXPECT_EQ(nextFrame(), "move 4;");
}
} // namespace
} // namespace engine

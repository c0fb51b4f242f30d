/*
 * Runs timelines and schedules on nodes against a stepped clock and checks what has moved and
 * which call-backs have come. A test sets steps out on a node, the scene or a group, lets time go
 * by with tick() or pass(), then compares the node's state or the letters gathered in one shared
 * string. Nothing takes effect when it is asked for, only from the following tick, so a test must
 * let time pass before it looks. Sixty ticks make a second, and several expected counts rest on
 * that.
 */
#include "Fixture.h"
#include "engine/Group.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine
{
namespace
{
class TimelineTest : public Fixture
{
protected:
    // The call-back keeps a copy of the letter but only a pointer to the fixture, so it must not
    // run after the test has ended. As letters are appended, their order in the string is the
    // order of the calls.
    Callback note(char letter)
    {
        return [this, letter] { calls += letter; };
    }

    // The scene owns the node. This reference dangles once a test removes the node and the engine
    // lets go of it.
    Node& node = scene().addChild(std::make_unique<Node>());
    std::string calls;
};

TEST_F(TimelineTest, BeginsAtTheNextTickEvenOnANodeThatCannotBeSeen)
{
    node.hide();
    node.setOpacity(0);
    // The second call-back starts a timeline in the middle of a tick. That one too waits for the
    // next tick, so "a" stands alone after the first tick and "b" joins it after the second.
    node.animate().moveTo({-500, 0}, 0s).then(note('a'), [&] { scene().animate().then(note('b')); });
    EXPECT_EQ(node.position(), Vec2(0, 0));
    EXPECT_EQ(calls, "");
    tick();
    EXPECT_EQ(node.position(), Vec2(-500, 0));
    EXPECT_EQ(calls, "a");
    tick();
    EXPECT_EQ(calls, "ab");
}

TEST_F(TimelineTest, LeftOverTimeCarriesIntoTheNextStepAndTheNextInterval)
{
    // The two waits end at 0.025 s, between ticks. The move is credited with the rest of that
    // tick, so after 1 s it has run for 0.975 s and stands at 975. Were each step to start on a
    // tick, it would lag behind.
    node.animate().wait(0.005s).wait(0.02s).moveTo({1000, 0}, 1s);
    node.schedule(0.025s, note('a'));
    // An interval shorter than a tick has to fire several times in one: 200 calls in 60 ticks.
    node.schedule(0.005s, note('b'));
    pass(1s);
    EXPECT_TRUE(near(node.position(), {975, 0}));
    EXPECT_EQ(std::ranges::count(calls, 'a'), 40);
    EXPECT_EQ(std::ranges::count(calls, 'b'), 200);
}

TEST_F(TimelineTest, StepsOfNoDurationTakeFullEffectInOrder)
{
    const auto look = [&] { calls += std::to_string(node.opacity()) + (node.isVisible() ? " shown " : " hidden "); };
    // All these steps fall within a single tick. Each look must see just the steps before it, and
    // the second turn must start from where the first ended, 30 + 40 = 70.
    node.animate().fadeTo(7, 0s).hide().then(look).fadeTo(9, 0s).show().then(look).rotateBy(30, 0s).rotateBy(40, 0s);
    tick();
    EXPECT_EQ(calls, "7 hidden 9 shown ");
    EXPECT_EQ(node.rotation(), 70);
}

TEST_F(TimelineTest, ThingsDueTogetherHappenInTheOrderOfStarting)
{
    // Four ways to reach 1.85 s. Sums such as 0.1 + 0.2 are not exact in floating point, so the
    // order of calls must not hang on the last digits of the due times but on who started first.
    node.animate().wait(0.85s).wait(1s).then(note('a'));
    scene().scheduleOnce(1.85s, note('b'));
    node.animate().wait(1.85s).then(note('c'));
    scene().animate().wait(0.1s).wait(0.2s).wait(1.55s).then(note('d'));
    pass(1.84s);
    EXPECT_EQ(calls, "");
    pass(0.01s);
    EXPECT_EQ(calls, "abcd");
}

TEST_F(TimelineTest, AStepReadsItsStartWhenItBeginsAndEndsExactlyOnItsTarget)
{
    node.animate().wait(1s).moveTo({0.1f, 0.7f}, 1s).scaleTo(0.3f, 0.123s).fadeTo(1, 0.07s).rotateTo(0.1f, 0.31s);
    pass(0.5s);
    // Moved during the wait, so the step must not have noted its start when it was set out.
    // Halfway from 200.1 to 0.1 is 100.1, and from 100.7 to 0.7 is 50.7.
    node.setPosition({200.1f, 100.7f});
    pass(1s);
    EXPECT_TRUE(near(node.position(), {100.1f, 50.7f}));
    pass(2s);
    // Compared exactly, not with near(): the last update has to set the target itself, since a sum
    // of small changes could miss it by a rounding error.
    EXPECT_EQ(node.position(), Vec2(0.1f, 0.7f));
    EXPECT_EQ(node.scale(), Vec2(0.3f));
    EXPECT_EQ(node.opacity(), 1);
    EXPECT_EQ(node.rotation(), 0.1f);
}

TEST_F(TimelineTest, TheLaterOfTwoMovesWinsAndTheEarlierStillCallsBack)
{
    node.animate().moveTo({60, 0}, 1s).then(note('a'));
    pass(0.5s);
    node.animate().moveTo({31, 100}, 1s); // the first move has reached 31 when this one begins
    pass(0.25s);
    // The first move is still on its way to 60, yet x stays at 31, because the later move writes
    // the position after it.
    EXPECT_TRUE(near(node.position(), {31, 25}));
    pass(1s);
    EXPECT_EQ(node.position(), Vec2(31, 100));
    EXPECT_EQ(calls, "a");
}

TEST_F(TimelineTest, StepsPlayedTogetherKeepTheirOwnPaceAndTheNextWaitsForBoth)
{
    // with() ties a step to the one before it. The scale is done after 1 s, but the call-back has
    // to wait for the 2 s move. The 5 s wait is tied to the call-back and so does not hold it up.
    node.animate().moveTo({100, 0}, 2s).with().scaleTo(3, 1s).then(note('a')).with().wait(5s);
    pass(1s);
    EXPECT_EQ(node.position(), Vec2(50, 0));
    EXPECT_EQ(node.scale(), Vec2(3));
    EXPECT_EQ(calls, "");
    // A finished step must leave its property alone while its partner goes on, otherwise the scale
    // would be put back to 3.
    node.setScale(1);
    pass(1s);
    EXPECT_EQ(node.scale(), Vec2(1));
    EXPECT_EQ(calls, "a");
}

TEST_F(TimelineTest, RepeatsSoManyTimesOrForEverAndNeverSpins)
{
    node.animate().wait(0.1s).then(note('a')).times(3);
    // A round that takes no time could repeat without end inside one tick. It is held to one round
    // a tick, hence 60 in a second, just like the schedule with an interval of 0 s.
    node.animate().then(note('b')).forever();
    node.schedule(0s, note('c'));
    node.scheduleOnce(0.1s, note('d'));
    pass(1s);
    for (const auto& [letter, count] : {std::pair{'a', 3}, {'b', 60}, {'c', 60}, {'d', 1}})
        EXPECT_EQ(std::ranges::count(calls, letter), count) << letter;
}

TEST_F(TimelineTest, ACallBackMayStopAndStartTimelinesOnItsOwnNode)
{
    const auto startAfresh = [&] {
        node.stopAnimations();
        // Fifty new timelines make it likely that the engine's storage grows while it is still
        // calling this call-back, which must not upset the round in progress.
        for (int i = 0; i < 50; ++i)
            node.animate().wait(1s);
        node.animate().then(note('b'));
    };
    // The call-back stops the very timeline that is running it, so "x" must not follow. "y" was
    // due in the same tick but is stopped before its turn.
    node.animate().then(note('a'), startAfresh, note('x'));
    node.animate().then(note('y'));
    pass(2s);
    EXPECT_EQ(calls, "ab");
}

TEST_F(TimelineTest, ACallBackMayRemoveItsNodeWhichStopsItsChildrenToo)
{
    Node& child = node.addChild(std::make_unique<Node>());
    const auto leave = [&] {
        // Removing twice has to be harmless, and the child is used afterwards, so removed nodes
        // must live at least until the call-back returns.
        node.remove();
        node.remove();
        child.setPosition({1, 1});
    };
    node.animate().then(note('a'), leave, note('x'));
    child.animate().then(note('y'));
    child.schedule(0s, note('z'));
    pass(1s);
    EXPECT_EQ(calls, "a");
}

TEST_F(TimelineTest, StoppingSparesChildrenAndKeepsAnimationsApartFromSchedules)
{
    node.animate().wait(1s).then(note('x'));
    node.scheduleOnce(1s, note('a'));
    node.addChild(std::make_unique<Node>()).animate().wait(1s).then(note('b'));
    scene().animate().wait(1s).then(note('c'));
    // The schedule stops itself on its first run, which leaves one dash. Of the node's own things
    // only the animation "x" goes; its schedule, its child and the scene's animation carry on.
    scene().schedule(0.1s, [&] {
        calls += '-';
        node.stopAnimations();
        scene().stopSchedules();
    });
    pass(2s);
    EXPECT_EQ(calls, "-abc");
}

TEST_F(TimelineTest, RotatingByMayExceedATurnAndRotatingToTakesTheShortWay)
{
    node.animate().rotateBy(800, 1s);
    pass(0.5s);
    EXPECT_EQ(node.rotation(), 400);
    pass(0.5s);

    // From 350 to 30 the short way is 40 forwards through 360, so halfway is 10. From 800, which
    // is two turns and 80, it is 80 back, so halfway is 760, the same direction as 40.
    for (const auto& [from, to, halfway] : {std::array<float, 3>{350, 30, 10}, {10, 310, -20}, {800, 0, 40}})
    {
        node.setRotation(from);
        node.animate().rotateTo(to, 1s);
        pass(0.5s);
        // remainder() brings the angle to between -180 and 180, so that whole turns do not count
        // in the comparison.
        EXPECT_NEAR(std::remainder(node.rotation(), 360), halfway, 0.01) << from;
        pass(0.5s);
        EXPECT_EQ(node.rotation(), to);
    }
}

TEST_F(TimelineTest, AJumpIsAParabolaOverTheLineAndDoesNotDrift)
{
    node.animate().jumpTo({100, 40}, -80, 1s);
    pass(0.25s);
    // A quarter of the way along, the line is at (25, 10) and the parabola at 4 × 0.25 × 0.75 =
    // 0.75 of its height, which is -60.
    EXPECT_TRUE(near(node.position(), {25, 10 - 60}));
    pass(0.25s);
    EXPECT_TRUE(near(node.position(), {50, 20 - 80}));
    pass(0.5s);

    node.animate().jumpTo({100, 40}, 30, 0.37s).forever();
    // The jump now starts where it ends. Half a round after 200 whole ones it must be at its top,
    // 40 + 30 = 70; any error kept from round to round would show here.
    pass(200.5 * 0.37s);
    EXPECT_TRUE(near(node.position(), {100, 70}));
}

TEST_F(TimelineTest, AFrameAnimationShowsItsFirstFrameAtOnceAndKeepsItsLast)
{
    const std::vector<std::string> names{"a.png", "b.png", "c.png"};
    for (const std::string& name : names)
        writePicture(name, {2, 2}, {red});
    Sprite& sprite = addSprite();
    // A frame lasts three ticks. The first tick already counts towards the first frame, so "a" is
    // seen twice before "b" comes on the third.
    sprite.animate().frames(names, 0.05s);
    for (int i = 0; i < 12; ++i)
    {
        tick();
        calls += sprite.picture().front();
    }
    EXPECT_EQ(calls, "aabbbccccccc");
}

TEST_F(TimelineTest, AGroupMovesEachMemberFromItsOwnPlaceAndCallsBackOnce)
{
    Node& second = scene().addChild(std::make_unique<Node>());
    Node& third = scene().addChild(std::make_unique<Node>());
    second.setPosition({0, 100});
    Group(node, second, third).animate().moveTo({100, 0}, 1s).then(note('a'));
    pass(0.5s);
    EXPECT_EQ(second.position(), Vec2(50, 50));

    // The group loses its first member to a stop and its last to removal. The call-back must still
    // come, and just once, when the remaining one arrives.
    node.stopAnimations();
    third.remove();
    pass(0.5s);
    EXPECT_EQ(node.position(), Vec2(50, 0));
    EXPECT_EQ(second.position(), Vec2(100, 0));
    EXPECT_EQ(calls, "a");
}

TEST_F(TimelineTest, RemovingAGroupTakesAwayEveryMember)
{
    Group(addSprite(), addSprite()).animate().wait(1s).remove();
    pass(0.9s);
    EXPECT_EQ(runtime().stage.draw().size(), 2U);
    pass(0.1s);
    EXPECT_TRUE(runtime().stage.draw().empty());
}

TEST_F(TimelineTest, NoTimePassesWhileTheLoopIsStopped)
{
    node.animate().moveTo({100, 0}, 1s);
    runtime().stopLoop();
    // Ten seconds would finish the move ten times over. Starting the loop again must not make up
    // for them, so half a second later the move is halfway.
    pass(10s);
    runtime().startLoop();
    pass(0.5s);
    EXPECT_EQ(node.position(), Vec2(50, 0));
}
} // namespace
} // namespace engine

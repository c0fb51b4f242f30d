/*
 * Checks which scene survives when several are presented and when the others are destroyed.
 * presentScene hands out a weak pointer that expires with its scene, so the tests can watch a
 * lifetime without prolonging it.
 */
#include "Fixture.h"

namespace engine
{
namespace
{
using StageTest = Fixture;

/// Presents a new scene, which lives for as long as the pointer returned has not expired.
std::weak_ptr<Layer*> presentScene()
{
    struct Watched : Layer
    {
        // The scene holds the only lasting strong pointer, so its destruction is what makes the
        // watchers expire.
        std::shared_ptr<Layer*> self = std::make_shared<Layer*>(this);
    };
    auto scene = std::make_unique<Watched>();
    std::weak_ptr<Layer*> watcher = scene->self;
    runtime().stage.present(std::move(scene));
    return watcher;
}

TEST_F(StageTest, TheLastRequestWinsAndTheOldSceneLastsUntilTheFrameEnds)
{
    const auto old = presentScene();
    tick();
    std::weak_ptr<Layer*> loser;
    std::weak_ptr<Layer*> winner;
    bool oldWasStillRunning = false;
    // All three callbacks run in one frame: the second request displaces the first, and the third
    // callback still finds the old scene in place.
    scene().animate().then([&] { loser = presentScene(); }, [&] { winner = presentScene(); },
                           [&] { oldWasStillRunning = !old.expired() && *old.lock() == &scene(); });
    scene().scheduleOnce(0.5s, [] { ADD_FAILURE() << "the old scene called back"; });
    pass(1s);

    EXPECT_TRUE(oldWasStillRunning);
    EXPECT_TRUE(old.expired());
    EXPECT_TRUE(loser.expired());
    ASSERT_FALSE(winner.expired());
    EXPECT_EQ(*winner.lock(), &scene());
}

TEST_F(StageTest, ASceneThatIsStillWaitingMayAskForAnother)
{
    std::weak_ptr<Layer*> waiting;
    bool outlivedItsRequest = false;
    const auto moveOn = [&] {
        presentScene();
        // Read while the waiting scene's own callback is running, so destroying that scene at once
        // would show here.
        outlivedItsRequest = !waiting.expired();
    };
    struct Button : Layer
    {
        Callback action;
        void onTouchesBegan(Vec2 /*point*/) override { action(); }
    };
    auto button = std::make_unique<Button>();
    button->action = [&] {
        // The second step must never run, since the first has already given the scene's place
        // away.
        waiting = presentScene();
        (*waiting.lock())->animate().then(moveOn, [] { ADD_FAILURE() << "a scene that lost called back"; });
    };
    runtime().stage.present(std::move(button));
    runtime().input.press(centre);
    tick();
    EXPECT_TRUE(outlivedItsRequest);
    EXPECT_TRUE(waiting.expired());
}
} // namespace
} // namespace engine

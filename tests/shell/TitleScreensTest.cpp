/*
 * Follows the game from its loading screen to the title and on to the chooser, checking times,
 * sounds, and which taps and keys count. Play is tapped with snatch, which does not wait for the
 * button to come to rest, where tap would. Cook's clock starts with the game, so cook.time()
 * serves where a time counts from the launch, and secondsUntil where it counts from a later
 * moment.
 */
#include "engine/Skeleton.h"
#include "kit/Timing.h"

using namespace support;

namespace
{
/// How high the title's character reaches at his highest, while so much time passes.
float highestReach(Cook& cook, Seconds time)
{
    float highest = 0;
    // The pose is sampled every 0.05 s, so a peak between two samples may be missed by a little.
    for (const Seconds start = cook.time(); cook.time() - start < time; cook.wait(0.05s))
    {
        // A new list for each sample takes just the skeletons shown, so buttons and backdrop do
        // not count towards the height.
        engine::DrawList parts;
        engine::runtime().stage.scene()->visitShown([&](const engine::Node& node, const engine::Transform&) {
            if (dynamic_cast<const engine::Skeleton*>(&node))
                node.drawTree(parts);
        });
        for (const engine::Quad& part : parts)
            highest = std::max(highest, engine::bounds(part.shape, engine::unitSquare).max.y);
    }
    return highest;
}
} // namespace

TEST(LoadingScreen, AnswersToNothingAndGivesWayToTheTitle)
{
    Cook cook;
    const float fullWidth = cook.boxOf("Spalsh_Title.png").size().x;
    cook.wait(0.5s);
    EXPECT_NEAR(cook.boxOf("Spalsh_Title.png").size().x, 0.9 * fullWidth, 1);
    cook.tapAt({568, 320});
    cook.back();
    EXPECT_THAT(cook.takeSounds(), IsEmpty());

    cook.waitUntil([&] { return cook.screen() == "MainMenu"; }, "reaching the title");
    EXPECT_THAT(cook.time().count(), IsAbout(2.5));
    // A sound or a second title caused by the tap and the key during loading would show up in this
    // time.
    cook.wait(6s);
    EXPECT_THAT(cook.takeSounds(), ElementsAre("TitleGame.mp3"));
}

TEST(TitleScreen, PlayActsOnceAndLeadsToTheChooser)
{
    Cook cook;
    cook.open("MainMenu");
    cook.wait(2s);
    cook.takeSounds();

    cook.snatch("Play_BT.png");
    cook.wait(0.5s);
    // This tap comes while Play is already acting. It must neither click again nor put off the
    // chooser, which follows 0.93 s later.
    cook.tapAt(cook.boxOf("Play_BT.png").centre());
    EXPECT_THAT(secondsUntil(cook, [&] { return cook.screen() == "ChooseBunch"; }), IsAbout(0.93));
    EXPECT_THAT(cook.takeSounds(), ElementsAre("test10.mp3"));
}

TEST(TitleScreen, TheCookJumpsForJoyAtPlay)
{
    Cook cook;
    cook.open("MainMenu");
    // Four seconds take in his idle movement, so that only a real jump rises 10 above it.
    const float standing = highestReach(cook, 4s);
    cook.snatch("Play_BT.png");
    EXPECT_GT(highestReach(cook, 0.5s), standing + 10);
    // This covers the time from about 0.5 s to 1.3 s after the tap.
    EXPECT_LT(highestReach(cook, 0.8s), standing + 1) << "he has landed";
}

TEST(TitleScreen, ASecondTapOnPlayThatSlipsThroughOpensNoSecondChooser)
{
    Cook cook;
    cook.open("MainMenu");
    cook.snatch("Play_BT.png");
    // The second tap comes before touch is locked, and the two clicks below prove that both got
    // through.
    cook.snatch("Play_BT.png");
    EXPECT_THAT(cook.takeSounds(), ElementsAre("TitleGame.mp3", "test10.mp3", "test10.mp3"));
    cook.waitUntil([&] { return cook.screen() == "ChooseBunch"; }, "reaching the chooser");
    EXPECT_THAT(cook.time().count(), IsAbout(1.5));

    cook.back();
    // A second chooser on its way would have replaced the title by now.
    cook.wait(3s);
    EXPECT_EQ(cook.screen(), "MainMenu");
}

TEST(TitleScreen, MoreAndLikeClickAndStay)
{
    Cook cook;
    cook.open("MainMenu");
    cook.takeSounds();
    cook.tap("Spalsh_BT_More.png");
    cook.tap("Spalsh_BT_Like.png");
    cook.tapAt({200, 300});
    cook.wait(2s);
    // Two clicks for three taps: the one beside the buttons is silent.
    EXPECT_THAT(cook.takeSounds(), ElementsAre("test10.mp3", "test10.mp3"));
    EXPECT_EQ(cook.screen(), "MainMenu");
}

TEST(TitleScreen, OnlyTheBackKeyQuitsAndEvenWhileTouchIsLocked)
{
    Cook cook;
    cook.open("MainMenu");
    // Play locks touch, and the back key has to work in spite of that.
    cook.snatch("Play_BT.png");
    cook.takeSounds();
    engine::runtime().input.releaseKey(engine::Key::Other);
    cook.wait(0.1s);
    EXPECT_FALSE(cook.hasQuit());

    cook.back();
    EXPECT_TRUE(cook.hasQuit());
    EXPECT_THAT(cook.takeSounds(), ElementsAre(Player::hush, "PlayButton.mp3"));
}

TEST(TitleScreen, IsRaisedOnTabletsOnly)
{
    // Heights grow with the smaller of the window's two stretches over 1136x640: 573 * 1080 / 640
    // is 966.9, and 573 * 2048 / 1136 is 1033. Only the 2048x1536 window gets 100 more; the same
    // window held upright does not.
    const std::pair<Vec2, Vec2> firstWordByWindow[] = {{{1136, 640}, {599, 573}},
                                                       {{2220, 1080}, {1175.1, 966.9}},
                                                       {{2048, 1536}, {1079.9, 1033 + 100}},
                                                       {{1536, 2048}, {809.9, 774.8}},
                                                       {{1024, 600}, {539.9, 516.5}}};
    for (const auto& [window, point] : firstWordByWindow)
    {
        Cook cook(window);
        cook.open("MainMenu");
        EXPECT_THAT(cook.boxOf("Spl_Title.png").centre(), IsNear(point)) << window.x << 'x' << window.y;
    }
}

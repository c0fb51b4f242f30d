/*
 * Tests the path from launch to exit, what survives a launch, and the rules for switching screens.
 * Most tests play through a Cook, which taps pictures by name and lets game time pass, while the
 * settings test builds the runtime itself so that two launches share one file.
 */
#include "app/EntryPoint.h"
#include "kit/PlainDish.h"
#include "services/SceneManager.h"

#include <unistd.h>

using namespace support;

namespace
{
// Fails in init after setting a timer. If a refused screen lived on, the timer would bring up the
// main menu within the second that the test waits.
class RefusingScreen : public GameScreen
{
    bool init() override
    {
        scheduleOnce(0.1s, SceneManager::OnMainMenu);
        return false;
    }
};

// Fails earlier than its base, in the constructor, so its init is never reached.
class OversizedScreen : public RefusingScreen
{
public:
    OversizedScreen() { throw std::bad_alloc(); }
};
} // namespace

TEST(Application, LeadsFromLaunchToBothPagesOfTheChooserAndBackOut)
{
    Cook cook;
    EXPECT_EQ(cook.screen(), "LoadingScreen");
    cook.snatch("Play_BT.png");
    cook.tap("BT_Next_Screen_1.png");
    cook.waitFor(dishes::pizza.card);
    cook.tap("Arrow.png");
    EXPECT_EQ(cook.screen(), "MainMenu");
    EXPECT_EQ(cook.music(), "MainSound.mp3");
    EXPECT_FALSE(cook.hasQuit());

    cook.back();
    EXPECT_TRUE(cook.hasQuit());
    EXPECT_THAT(cook.missing(), IsEmpty());
}

TEST(Application, ForgetsTheChoosersPageAtLaunch)
{
    // This first game turns to the second page and ends with the statement, but the global page
    // number stays in the process.
    Cook{}.choose(dishes::pizza);

    Cook cook;
    cook.open("ChooseBunch");
    cook.wait(0.5s);
    // The title stands on the first page only, so seeing it proves the page.
    EXPECT_TRUE(cook.sees("Level_Title.png"));
}

TEST(Application, SavesTheMusicSettingAtOnceButLaunchesWithMusicOn)
{
    const std::string file = testing::TempDir() + "jolly-settings-" + std::to_string(getpid());
    // Opens the file anew each time, so it sees only what has really been written.
    const auto saved = [&] { return engine::Settings(file).get("SoundOn"); };
    // The second launch finds the music saved as off by the first, and must still start with it
    // on.
    for (int launch = 0; launch < 2; ++launch)
    {
        engine::Runtime game({.windowSize = {1136, 640}, .assetFolder = JOLLY_ASSETS, .settingsFile = file});
        EXPECT_TRUE(createApplication().start());
        EXPECT_EQ(game.audio.playingMusic(), "MainSound.mp3");
        EXPECT_TRUE(saved());

        music::switchOn(false);
        EXPECT_FALSE(saved());
    }
    std::filesystem::remove(file);
}

TEST(Application, StandsStillInTheBackground)
{
    Cook cook;
    cook.wait(1s);
    cook.application().enterBackground();
    cook.wait(10s);
    EXPECT_EQ(cook.screen(), "LoadingScreen");

    cook.application().enterForeground();
    // One of the loading screen's 2.5 seconds had passed, and the ten in the background do not
    // count.
    EXPECT_THAT(secondsUntil(cook, [&] { return cook.screen() == "MainMenu"; }), IsAbout(1.5));
    EXPECT_EQ(cook.music(), "MainSound.mp3");
}

TEST(SceneSwitcher, ShowsOnlyTheLastScreenAskedFor)
{
    Cook cook;
    SceneManager::OnMainMenu();
    SceneManager::OnChooseBunch();
    // Neither request takes effect before the frame ends.
    EXPECT_EQ(cook.screen(), "LoadingScreen");
    cook.wait(5s);
    EXPECT_EQ(cook.screen(), "ChooseBunch");
}

TEST(SceneSwitcher, KeepsThePresentScreenWhenTheNextCannotBeBuilt)
{
    Cook cook;
    auto& dish = enter();
    switchTo<RefusingScreen>();
    switchTo<OversizedScreen>();
    cook.wait(1s);
    ASSERT_EQ(engine::runtime().stage.scene(), &dish);
    // The dish must still answer to touch, not merely be shown.
    cook.tapAt({500, 300});
    EXPECT_EQ(dish.taps, 1);

    SceneManager::OnChooseBunch();
    // Refused while the chooser is still waiting to take over, so it must not push the chooser
    // out.
    switchTo<RefusingScreen>();
    cook.wait(1s);
    ASSERT_NE(engine::runtime().stage.scene(), nullptr);
    EXPECT_EQ(cook.screen(), "ChooseBunch") << "a screen that is waiting its turn is not lost either";
}

TEST(SceneSwitcher, LetsGoOfThePicturesOfScreensThatAreGone)
{
    Cook cook;
    // A weak pointer does not keep the picture alive, so it expires once the game lets go.
    const std::weak_ptr picture = engine::runtime().assets.picture("Lodding.png");
    cook.open("MainMenu");
    cook.open("ChooseBunch");
    EXPECT_TRUE(picture.expired());
}

/*
 * Checks that the game's calls to Java arrive at the host's methods, and that they leave the VM
 * with no pending exception, no extra reference and no thread still attached. The fixture loads
 * the game, points it at a host class through AppActivityClassName and counts references before
 * each test, then compares after it. The tests make calls directly, from another thread or by
 * playing through screens, and read back the names that the host noted, in order.
 */
#include "services/InterfaceJNI.h"

#include "engine/JavaVm.h"
#include "services/JavaHost.h"
#include "support/Testing.h"

#include <thread>

using namespace support;

namespace
{
constexpr const char* allSix = "IntertialCall BannerShow_Footer BannerHide Share RateGame MoreGame";

void callAllSix()
{
    InterfaceJNI::IntertialCall();
    InterfaceJNI::BannerShow_Footer();
    InterfaceJNI::BannerHide();
    InterfaceJNI::Share();
    InterfaceJNI::RateGame();
    InterfaceJNI::MoreGame();
}

/// Loads the game as a Java host does, and checks after every test that the VM was left as it was found.
class HostBridge : public testing::Test
{
protected:
    void SetUp() override
    {
        // Loading again for each test also hands the VM back after the test that takes it away,
        // and the class name is set anew because tests change it.
        ASSERT_EQ(JNI_OnLoad(host.vm, nullptr), JNI_VERSION_1_6);
        AppActivityClassName = "Host";
        std::ignore = host.takeCalls(); // loading the class makes the VM take references of its own
        references = host.countReferences();
    }

    void TearDown() override
    {
        // A bridge that detached the thread it was called on would break every later use of
        // host.java here.
        ASSERT_TRUE(host.isThisThreadAttached());
        EXPECT_EQ(host.countReferences(), references);
        EXPECT_EQ(JavaHost::takeComplaints(), "");
    }

    std::string calls()
    {
        // This comes before takeCalls, which makes JNI calls of its own, and those are not allowed
        // while an exception is pending.
        EXPECT_FALSE(host.java->ExceptionCheck()) << "an exception was left pending";
        host.java->ExceptionClear();
        return host.takeCalls();
    }

    JavaHost& host = JavaHost::get();
    int references = 0;
};
} // namespace

TEST_F(HostBridge, CallsTheMethodOfEachName)
{
    callAllSix();
    EXPECT_EQ(calls(), allSix);
}

TEST_F(HostBridge, GoesOnAfterAMethodThatIsMissingOrThrows)
{
    AppActivityClassName = "Host$Careless";
    InterfaceJNI::MoreGame();
    EXPECT_EQ(calls(), "");
    // Share must still get through after the call before it came to nothing.
    InterfaceJNI::Share();
    EXPECT_EQ(calls(), "Share");
    callAllSix();
    EXPECT_EQ(calls(), "BannerHide Share");
}

TEST_F(HostBridge, DoesNothingWithoutTheClass)
{
    AppActivityClassName = "no/such/Activity";
    callAllSix();
    EXPECT_EQ(calls(), "");
}

TEST_F(HostBridge, DoesNothingWithoutAVm)
{
    // Only the game loses the VM; the host keeps its own pointer, so calls() can still ask.
    engine::setJavaVm(nullptr);
    callAllSix();
    EXPECT_EQ(calls(), "");
}

TEST_F(HostBridge, AttachesAStrangeThreadForTheCallOnly)
{
    for (const auto& [activity, answered] :
         {std::pair{"Host", allSix}, {"Host$Careless", "BannerHide Share"}, {"no/such/Activity", ""}})
    {
        AppActivityClassName = activity;
        std::thread([this] {
            callAllSix();
            // Attachment belongs to a thread, so this has to be asked on the new thread itself,
            // before it ends.
            EXPECT_FALSE(host.isThisThreadAttached());
        }).join();
        EXPECT_EQ(calls(), answered);
    }
}

TEST_F(HostBridge, IsCalledByTheTitleScreensAndTheChooser)
{
    Cook cook;
    EXPECT_EQ(calls(), "BannerHide");
    cook.waitFor("Play_BT.png");
    EXPECT_EQ(calls(), "BannerHide");
    cook.tap("Spalsh_BT_More.png");
    EXPECT_EQ(calls(), "MoreGame");
    cook.tap("Spalsh_BT_Like.png");
    EXPECT_EQ(calls(), "RateGame");

    cook.snatch("Play_BT.png");
    cook.waitFor("Arrow.png");
    EXPECT_EQ(calls(), "BannerHide");
    cook.tap("Arrow.png");
    EXPECT_EQ(calls(), "BannerHide IntertialCall") << "the title first, then the advert";

    cook.open("ChooseBunch");
    cook.back();
    cook.back();
    // One comes from the chooser as it opens and one from the title behind it; the second back
    // key, on the title, adds nothing.
    EXPECT_EQ(calls(), "BannerHide BannerHide") << "the back key asks for no advert";
}

TEST_F(HostBridge, IsCalledByEveryDishAndItsMenu)
{
    for (const char* screen : dishScreens)
    {
        SCOPED_TRACE(screen);
        Cook cook;
        ASSERT_TRUE(cook.open(screen));
        // The first call belongs to the start of the game and the second to the dish.
        EXPECT_EQ(calls(), "BannerHide BannerShow_Footer");
        // Back has to be last, since it leaves the dish. The others fold the menu, so the gear
        // opens it again in the next round.
        for (const auto& [button, asked] : {std::pair{"BT_like.png", "RateGame"},
                                            {"BT_Share.png", "Share"},
                                            {"BT_On_Music.png", ""},
                                            {"BT_Back.png", "IntertialCall BannerHide"}})
        {
            cook.tap("BT_setting.png");
            cook.tap(button);
            EXPECT_EQ(calls(), asked) << button;
        }

        cook.open(screen);
        cook.back();
        EXPECT_EQ(calls(), "BannerShow_Footer BannerHide") << "the back key asks for no advert";
    }
}

#include "Fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <map>

namespace engine
{
namespace
{
class SettingsTest : public Fixture
{
protected:
    [[nodiscard]] auto filesInFolder() const { return std::distance(std::filesystem::directory_iterator(folder), {}); }

    const std::filesystem::path store = folder / "store.json";
};

TEST_F(SettingsTest, FlagsStartFalseAndOutlastTheGameOnceFlushed)
{
    const auto file = folder / "not" / "there" / "yet.json";
    Settings settings(file);
    settings.set("on", true);
    settings.set("off", false);
    EXPECT_FALSE(Settings(file).get("on"));
    settings.flush();

    const Settings later(file);
    EXPECT_TRUE(later.get("on"));
    EXPECT_FALSE(later.get("off"));
    EXPECT_FALSE(later.get("unheard of"));
}

TEST_F(SettingsTest, TheFileIsReplacedWholeAndNeverWrittenInto)
{
    write("store.json", R"({"old": true})");
    std::filesystem::create_hard_link(store, folder / "before");
    Settings settings(store);
    settings.set("new", true);
    settings.flush();
    EXPECT_EQ(read("before"), R"({"old": true})");
    EXPECT_TRUE(Settings(store).get("old") && Settings(store).get("new"));
    EXPECT_EQ(filesInFolder(), 2);
}

TEST_F(SettingsTest, ADamagedStoreGivesTheDefaultsWithWhyAndIsMendedByTheNextFlush)
{
    const std::string flags = "it needs to hold flags, each true or false";
    std::string padded = R"({"on": true})";
    padded.resize(4097, ' '); // as good as it is long: it would be written whole at every flush
    for (const auto& [content, reason] :
         std::map<std::string, std::string>{{"", "JSON parse error at line 1, column 1"},
                                            {R"({"on": tr)", "JSON parse error at line 1, column 10"},
                                            {"\xff\xfe\n\n", "JSON parse error at line 1, column 1"},
                                            {"[1e999]", "JSON number overflow"},
                                            {R"({"on": true, "x": "yes"})", flags},
                                            {"[true]", flags},
                                            {"null", flags},
                                            {padded, "4097 bytes, more than the 4096 that it may have"}})
    {
        SCOPED_TRACE(content.substr(0, 30));
        write("store.json", content);
        expectOneComplaint("store.json: " + reason, [&] {
            Settings settings(store);
            EXPECT_FALSE(settings.get("on"));
            settings.set("on", true);
            settings.flush();
            EXPECT_TRUE(Settings(store).get("on"));
        });
    }
}

TEST_F(SettingsTest, AStoreThatIsNoPlainFileGivesTheDefaultsWithWhyWithoutWaitingOnIt)
{
    // A named pipe that nobody writes to would hold the game at its start for ever.
    ASSERT_EQ(mkfifo(store.c_str(), 0600), 0);
    expectOneComplaint("store.json: not a plain file", [&] {
        auto reading = std::async(std::launch::async, [&] { return Settings(store).get("on"); });
        if (reading.wait_for(20s) == std::future_status::timeout)
        {
            close(open(store.c_str(), O_WRONLY)); // lets the reader go
            FAIL() << "the settings wait on the pipe";
        }
        EXPECT_FALSE(reading.get());
    });

    std::filesystem::remove(store);
    std::filesystem::create_directory(store);
    expectOneComplaint("store.json: a folder, not a file", [&] { EXPECT_FALSE(Settings(store).get("on")); });
    std::filesystem::remove(store);
    std::filesystem::create_symlink(store, store);
    expectOneComplaint("store.json: a symbolic link that leads round in a circle",
                       [&] { EXPECT_FALSE(Settings(store).get("on")); });
}

TEST_F(SettingsTest, AnUnwritableStoreIsReportedOnceAndTheFlagsLastForThisGame)
{
    // Permissions do not stop root, but a file where a folder should be does, and so does the reverse.
    write("file", "");
    for (const auto& path : {store, folder / "file" / "store.json"})
        expectOneComplaint(path, [&] {
            Settings settings(path);
            std::filesystem::create_directories(store);
            settings.set("on", true);
            settings.flush();
            settings.flush();
            EXPECT_TRUE(settings.get("on"));
        });
    EXPECT_EQ(filesInFolder(), 2);
    expectOneComplaint(store, [&] { EXPECT_FALSE(Settings(store).get("on")); });
}
} // namespace
} // namespace engine

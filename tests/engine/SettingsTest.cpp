#include "Fixture.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstring>
#include <future>
#include <map>
#include <thread>

namespace engine
{
namespace
{
class SettingsTest : public Fixture
{
protected:
    [[nodiscard]] auto filesInFolder() const { return std::distance(std::filesystem::directory_iterator(folder), {}); }

    void saveOn() const
    {
        Settings settings(store);
        settings.set("on", true);
        settings.flush();
    }

    /// Saves in a thread that is held up at the first of the calls while `meanwhile` runs.
    void saveHeldUpAt(std::initializer_list<long> calls, const std::function<void()>& meanwhile) const;

    const std::filesystem::path store = folder / "store.json";
};

const std::initializer_list<long> renames{SYS_rename, SYS_renameat, SYS_renameat2};

/// Has the kernel meet each of the calling thread's `calls`, for the rest of the thread's life, with `outcome` (one of
/// seccomp's SECCOMP_RET_ values), as a failing disk or a game killed at that moment would. For SECCOMP_RET_USER_NOTIF,
/// gives the descriptor that hears of each call held up.
int meet(std::initializer_list<long> calls, std::uint32_t outcome)
{
    std::vector<sock_filter> program{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (auto left = static_cast<std::uint8_t>(calls.size()); const long call : calls)
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), left--, 0));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, outcome));
    const sock_fprog filter{.len = static_cast<unsigned short>(program.size()), .filter = program.data()};
    EXPECT_EQ(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
    const auto flags = outcome == SECCOMP_RET_USER_NOTIF ? SECCOMP_FILTER_FLAG_NEW_LISTENER : 0;
    const auto heard = static_cast<int>(syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, flags, &filter));
    EXPECT_GE(heard, 0) << "seccomp: " << std::strerror(errno);
    return heard;
}

/// Runs the action in a process of its own, which may mount what no one else sees or become someone else, and gives
/// its wait status. Its expectations count as the test's own.
int endOf(const std::function<void()>& action)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        action();
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return status;
}

void SettingsTest::saveHeldUpAt(std::initializer_list<long> calls, const std::function<void()>& meanwhile) const
{
    std::promise<int> listener;
    std::thread saving([&] {
        listener.set_value(meet(calls, SECCOMP_RET_USER_NOTIF));
        saveOn();
    });
    const int heard = listener.get_future().get();
    bool first = true;
    for (;; first = false)
    {
        // The listener hangs up once the thread has ended.
        pollfd held{.fd = heard, .events = POLLIN, .revents = 0};
        const bool called = poll(&held, 1, 20'000) == 1 && (held.revents & POLLIN) != 0;
        seccomp_notif call{};
        if (!called || ioctl(heard, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0)
            break;
        if (first)
            meanwhile();
        seccomp_notif_resp goOn{.id = call.id, .val = 0, .error = 0, .flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
        EXPECT_EQ(ioctl(heard, SECCOMP_IOCTL_NOTIF_SEND, &goOn), 0);
    }
    saving.join();
    close(heard);
    EXPECT_FALSE(first) << "the save was never held up";
}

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
    for (const auto& [path, reason] :
         {std::pair{store, "is a directory"}, {folder / "file" / "store.json", "not a directory"}})
        expectOneComplaint(path.string() + ": " + reason + ", so the settings are not saved", [&, &file = path] {
            Settings settings(file);
            std::filesystem::create_directories(store);
            settings.set("on", true);
            settings.flush();
            settings.flush();
            EXPECT_TRUE(settings.get("on"));
        });
    EXPECT_EQ(filesInFolder(), 2);
    expectOneComplaint(store, [&] { EXPECT_FALSE(Settings(store).get("on")); });
}

TEST_F(SettingsTest, AFailedSaveSaysWhyAndKeepsTheOldFlags)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can mount a file system or become someone else";
    const auto mountPrivately = [&](const char* source, const char* type, unsigned long flags, const char* options) {
        ASSERT_EQ(unshare(CLONE_NEWNS), 0);
        ASSERT_EQ(mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
        ASSERT_EQ(mount(source, folder.c_str(), type, flags, options), 0) << std::strerror(errno);
    };
    const std::map<std::string, std::function<void()>> cases{
        {"read-only file system",
         [&] {
             mountPrivately(folder.c_str(), nullptr, MS_BIND, nullptr);
             ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
         }},
        {"no space left on device",
         [&] {
             mountPrivately("jolly", "tmpfs", 0, "size=4k");
             write("store.json", R"({"on": false})"); // which takes the one page that there is
         }},
        {"permission denied", // as in a folder that the game made when it was once run as root
         [&] {
             ASSERT_EQ(chmod(folder.c_str(), 0755) | chmod(store.c_str(), 0644), 0);
             constexpr uid_t nobody = 65534;
             ASSERT_EQ(setresgid(nobody, nobody, nobody) | setresuid(nobody, nobody, nobody), 0);
         }}};
    write("store.json", R"({"on": false})");
    for (const auto& [reason, make] : cases)
    {
        SCOPED_TRACE(reason);
        const int end = endOf([&, &make = make, &reason = reason] {
            make();
            expectOneComplaint("store.json: " + reason + ", so the settings are not saved", [&] { saveOn(); });
            EXPECT_EQ(read("store.json"), R"({"on": false})");
            EXPECT_EQ(filesInFolder(), 1);
        });
        EXPECT_EQ(end, 0);
    }
}

TEST_F(SettingsTest, ASaveCountsOnlyOnceTheDraftAndThenTheFolderAreOnTheDisk)
{
    // A power cut before either flush could leave an empty file or the old one. Neither flush can be seen to happen,
    // but a disk that fails it can be made, and the save must hear of that.
    write("store.json", R"({"on": false})");
    for (const auto& [call, renamed] : {std::pair{SYS_fdatasync, false}, {SYS_fsync, true}})
    {
        expectOneComplaint("store.json: input/output error, so the settings are not saved", [&, call = call] {
            std::thread([&] {
                meet({call}, SECCOMP_RET_ERRNO | EIO);
                saveOn();
            }).join();
        });
        EXPECT_EQ(Settings(store).get("on"), renamed);
        EXPECT_EQ(filesInFolder(), 1);
    }
}

TEST_F(SettingsTest, ADraftLeftByAGameKilledInTheMiddleOfItsSaveIsRemovedAtTheNextStart)
{
    write("store.json", R"({"on": false})");
    for (const auto* name : {"store.json.", "store.json.12x", "store.json.old", "other.json.12"})
        write(name, "kept");
    const int end = endOf([&] {
        meet(renames, SECCOMP_RET_KILL_PROCESS);
        saveOn();
    });
    EXPECT_TRUE(WIFSIGNALED(end) && WTERMSIG(end) == SIGSYS) << "the game lived on";
    ASSERT_EQ(filesInFolder(), 6);

    EXPECT_FALSE(Settings(store).get("on"));
    EXPECT_EQ(filesInFolder(), 5);
    saveOn();
    EXPECT_TRUE(Settings(store).get("on"));
}

TEST_F(SettingsTest, AGameThatStartsInTheMiddleOfAnotherOnesSaveLetsItFinish)
{
    // Held up before it locks its draft, the saving game loses the draft to the other, which takes it for stale, and
    // makes another. Held up before the rename, it keeps its draft.
    for (const auto& calls : {std::initializer_list<long>{SYS_flock}, renames})
    {
        std::filesystem::remove(store);
        saveHeldUpAt(calls, [&] { EXPECT_FALSE(Settings(store).get("on")); });
        EXPECT_TRUE(Settings(store).get("on"));
        EXPECT_EQ(filesInFolder(), 1);
    }
}
} // namespace
} // namespace engine

/*
 * Plays WAV and MP3 sounds through the engine's audio and checks the samples that come out, along
 * with the complaints raised on the way. Helpers build sounds of known amplitude or length as
 * strings, tests write them to files, and SDL's disk driver sends the mix through a named pipe to
 * the fixture. Since constant amplitudes add up, a single sample read from the pipe tells which
 * sounds are playing. Each read also uses up playing time, so the order and size of reads between
 * audio calls matter.
 */
#include "Fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <span>
#include <thread>

namespace engine
{
namespace
{
constexpr std::size_t rate = 44100;

/// One channel of sound.
using Samples = std::vector<int>;

std::string wave(const Samples& samples, std::size_t sampleRate = rate)
{
    // Gives the low `count` bytes of a number, lowest first: 44100 in four bytes is 44 ac 00 00. A
    // negative sample keeps its two's complement form, so -2 in two bytes is fe ff.
    const auto bytes = [](std::size_t value, int count) {
        std::string littleEndian;
        for (; count > 0; --count, value >>= 8U)
            littleEndian += static_cast<char>(value);
        return littleEndian;
    };
    std::string data;
    for (const int sample : samples)
        data += bytes(static_cast<std::size_t>(sample), 2) + bytes(static_cast<std::size_t>(sample), 2);
    // In order: PCM format, channels, frames a second, bytes a second, bytes a frame, bits a
    // sample. A frame is two channels of two bytes, hence the 4.
    const std::string stereo16Bit =
        bytes(1, 2) + bytes(2, 2) + bytes(sampleRate, 4) + bytes(sampleRate * 4, 4) + bytes(4, 2) + bytes(16, 2);
    // The RIFF size counts all that follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of
    // the data chunk's head, together 36, and then the samples.
    return "RIFF" + bytes(data.size() + 36, 4) + "WAVEfmt " + bytes(16, 4) + stereo16Bit + "data" +
           bytes(data.size(), 4) + data;
}

/// The number of samples that went into an MP3, as its encoder noted in the header.
std::size_t lengthOfMp3(const std::string& file)
{
    // Reads a number stored highest byte first, at an offset from the "Xing" mark, which the file
    // must contain. Without the cast, a byte above 0x7f would be sign-extended and spoil the
    // higher bits.
    const auto number = [&, header = file.find("Xing")](std::size_t offset, std::size_t count) {
        std::size_t value = 0;
        for (const char byte : file.substr(header + offset, count))
            value = value << 8U | static_cast<unsigned char>(byte);
        return value;
    };
    // Three bytes hold two 12-bit counts of samples that the encoder added before and after the
    // sound: 24 04 b0 means 0x240 = 576 before and 0x4b0 = 1200 after. Both come off the total of
    // 1152 samples a frame.
    const std::size_t delayAndPadding = number(141, 3);
    return number(8, 4) * 1152 - (delayAndPadding >> 12U) - (delayAndPadding & 0xfffU);
}

/// An MP3 of silent frames, which the decoder takes as whole: of MPEG 1 layer III at 128 kbit/s, or, `slow`, of
/// MPEG 2.5 at 8 kbit/s, an hour of which is 3.6 MB.
std::string silence(std::chrono::seconds length, bool slow = false)
{
    // A slow frame is 72 bytes for 576 samples at 8000 Hz, the other 417 bytes for 1152 samples at
    // 44100 Hz. The count of frames is rounded down, so one second gives 38 of the longer frames,
    // a little less than asked.
    const std::string frame = slow ? std::string("\xff\xe3\x18\xc0", 4) + std::string(68, '\0')
                                   : std::string("\xff\xfb\x90\x00", 4) + std::string(413, '\0');
    const double frameSeconds = slow ? 576.0 / 8000 : 1152.0 / 44100;
    std::string frames;
    for (auto count = static_cast<std::size_t>(static_cast<double>(length.count()) / frameSeconds); count > 0; --count)
        frames += frame;
    return frames;
}

/// The real mixer, writing into a pipe. It gets ahead only as far as the pipe holds, so time passes for it just when
/// a test listens, however busy the machine is.
class AudioTest : public Fixture
{
protected:
    // Room for 16384 stereo frames of 4 bytes, about 0.37 seconds, which is below the half second
    // of `lag`.
    static constexpr int pipeBytes = 1 << 16;
    /// More samples than the pipe and the mixer's buffers hold together.
    static constexpr std::size_t lag = rate / 2;
    static constexpr int effectLevel = 100;

    void SetUp() override
    {
        // Three seconds outlast several reads of `level()`, at half a second each. The music lasts
        // a tenth of a second, so it has to loop to be heard in any of them.
        write("effect.wav", wave(Samples(3 * rate, effectLevel)));
        write("music.wav", wave(Samples(rate / 10, 5000)));

        const std::filesystem::path output = folder / "output";
        ASSERT_EQ(mkfifo(output.c_str(), 0600), 0);
        // Opened without blocking, since a plain open of a pipe for reading waits for a writer,
        // and the mixer starts only below. With a reader in place, the mixer's own open need not
        // wait either.
        pipe = open(output.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_EQ(fcntl(pipe, F_SETPIPE_SZ, pipeBytes), pipeBytes);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // The driver doesn't sleep between buffers, so the full pipe alone holds it back.
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        restart(openSpeakers());
    }

    void TearDown() override
    {
        // Shutting down may have to wait for a mixer that is stuck writing to a full pipe, so
        // another thread keeps emptying it. That thread ends once the writer has closed its end
        // and `receive` gives 0; only then may the pipe be closed.
        std::thread drain([this] {
            for (std::array<std::byte, pipeBytes> ignored{}; receive(ignored) > 0;)
                ;
        });
        running.reset();
        drain.join();
        close(pipe);
        unsetenv("SDL_AUDIODRIVER");
    }

    static Audio& audio() { return runtime().audio; }

    // Takes exactly `count` stereo frames from the pipe and keeps the left channel. A read may end
    // in the middle of a frame, so the rest is tracked in bytes.
    [[nodiscard]] Samples listen(std::size_t count) const
    {
        std::vector<std::array<std::int16_t, 2>> stereo(count);
        for (auto rest = std::as_writable_bytes(std::span(stereo)); !rest.empty();)
        {
            const std::size_t received = receive(rest);
            if (received == 0)
                throw std::runtime_error("the mixer has stopped");
            rest = rest.subspan(received);
        }
        Samples left(count);
        std::ranges::transform(stereo, left.begin(), [](const auto& pair) { return pair[0]; });
        return left;
    }

    /// The output once all that was asked for so far has come through.
    [[nodiscard]] int level() const { return listen(lag).back(); }

private:
    // Gives 0 for a closed pipe, an error or a minute without data alike, so a stuck mixer fails
    // the test rather than hanging it.
    [[nodiscard]] std::size_t receive(std::span<std::byte> into) const
    {
        constexpr int patience = 60'000; // milliseconds
        pollfd wanted{.fd = pipe, .events = POLLIN, .revents = 0};
        const ssize_t count = poll(&wanted, 1, patience) == 1 ? ::read(pipe, into.data(), into.size()) : 0;
        return count > 0 ? static_cast<std::size_t>(count) : 0;
    }

    int pipe = -1;
};

TEST_F(AudioTest, ManyEffectsOverlapTheMusicAndOutliveTheScene)
{
    audio().playMusic("music.wav");
    for (int i = 0; i < 20; ++i)
        audio().playEffect("effect.wav");
    runtime().stage.present(std::make_unique<Layer>());
    tick();
    // 5000 + 20 * 100 = 7000, well within 16 bits, so the sum isn't clipped. One effect dropped
    // would show as 6900.
    EXPECT_EQ(level(), 5000 + 20 * effectLevel);
    audio().stopEffects();
    EXPECT_EQ(level(), 5000);
    audio().stopMusic();
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(audio().playingMusic(), std::nullopt);
}

TEST_F(AudioTest, ResumingGoesOnFromThePauseButPlayingStartsAgainAndClearsIt)
{
    constexpr int secondPart = 2000;
    Samples tune(rate, 1000);
    // One second at 1000, then nine at 2000, so the level tells which part is playing.
    tune.resize(10 * rate, secondPart);
    write("tune.wav", wave(tune));
    audio().playMusic("tune.wav");
    EXPECT_EQ(listen(2 * rate).back(), secondPart);

    audio().pauseMusic();
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(audio().playingMusic(), std::nullopt);
    audio().resumeMusic();
    // Half a second after a fresh start the level would still be 1000, so 2000 shows that the
    // position was kept.
    EXPECT_EQ(level(), secondPart);

    audio().playMusic("tune.wav");
    EXPECT_EQ(level(), tune.front());
    audio().pauseMusic();
    audio().playMusic("tune.wav");
    // Were the pause still in force, this would be 0.
    EXPECT_EQ(level(), tune.front());
    EXPECT_EQ(audio().playingMusic(), "tune.wav");
}

TEST_F(AudioTest, TheBackgroundHoldsAllSoundAndKeepsTheGamesOwnPause)
{
    audio().playMusic("music.wav");
    audio().playEffect("effect.wav");
    runtime().stopLoop();
    audio().playEffect("effect.wav");
    EXPECT_EQ(level(), 0);
    // As long as the whole effect: had it run on unheard, it would be over by now and missing from
    // the next level.
    EXPECT_EQ(listen(3 * rate), Samples(3 * rate, 0));
    runtime().startLoop();
    // The level of one effect, though two were asked for, one before the stop and one during it.
    EXPECT_EQ(level(), 5000 + effectLevel);

    audio().pauseMusic();
    runtime().stopLoop();
    runtime().startLoop();
    // The music stays silent because the game itself paused it, while the effect goes on.
    EXPECT_EQ(level(), effectLevel);
}

TEST_F(AudioTest, TheGamesMusicLoopsWithNoGap)
{
    copyGameAsset("MainSound.mp3");
    const std::size_t length = lengthOfMp3(read("MainSound.mp3"));
    audio().playMusic("MainSound.mp3");
    // Enough for a start within `lag`, one whole round and a second of the next, so `i + length`
    // below stays in range.
    const Samples heard = listen(lag + length + rate);

    const auto start =
        static_cast<std::size_t>(std::ranges::find_if(heard, [](int sample) { return sample != 0; }) - heard.begin());
    ASSERT_LT(start, lag);
    for (std::size_t i = start; i < start + rate; ++i)
        ASSERT_NEAR(heard[i + length], heard[i], 2) << i - start << " samples into the second round";
}

TEST_F(AudioTest, ABadSoundIsReportedOnceWithWhyAndTheOthersStillPlay)
{
    copyGameAsset("MainSound.mp3");
    const std::string mp3 = read("MainSound.mp3");
    std::string noise(5000, ' ');
    // The fixed seed gives the same noise on every run, so the byte offsets expected below hold.
    std::ranges::generate(noise, std::mt19937(7));
    struct Fault
    {
        std::string name;
        std::string content;
        std::string reason;
    };
    const std::vector<Fault> faults{
        {"missing", "", "no such file"},
        {"empty", "", "not an MP3 sound"},
        {"text", std::string(5000, 'x'), "not an MP3 sound"},
        {"noise", noise, "not an MP3 sound"},
        {"cut", mp3.substr(0, 100), "cut short, in the frame at byte 0"},
        // the decoder alone would play these up to the fault, with remarks of its own that name no file
        {"half", mp3.substr(0, mp3.size() / 2), "cut short, in the frame at byte"},
        {"short", mp3.substr(0, mp3.rfind("\xff\xfb")), "cut short, after 2450 of its 2451 frames"}, // where one starts
        {"noisy", std::string(mp3).replace(300'000, noise.size(), noise), "damaged at byte 30"},
        {"scratched", std::string(mp3).replace(300'340, 100, noise, 0, 100), "damaged at byte 300350"},
        {"locked", mp3, "permission denied"}};
    for (const auto play : {&Audio::playEffect, &Audio::playMusic})
    {
        const std::string kind = play == &Audio::playEffect ? " effect.mp3" : " music.mp3";
        for (const Fault& fault : faults)
        {
            const std::string name = fault.name + kind;
            if (fault.name != "missing")
                write(name, fault.content);
            // The second call must add no complaint, and neither may leave anything sounding.
            const auto playTwice = [&] {
                (audio().*play)(name);
                (audio().*play)(name);
                EXPECT_EQ(level(), 0);
                EXPECT_EQ(audio().playingMusic(), std::nullopt);
            };
            std::string complaint = name + ": ";
            complaint += fault.reason;
            expectOneComplaint(complaint,
                               [&] { fault.name == "locked" ? withoutRightToRead(name, playTwice) : playTwice(); });
        }
    }
    audio().playMusic("music.wav");
    audio().playEffect("effect.wav");
    EXPECT_EQ(level(), 5000 + effectLevel);
}

TEST_F(AudioTest, TheDecoderKeepsQuietAboutFramesThatItCannotDecode)
{
    constexpr std::size_t frameBytes = 417;
    std::string garbled = silence(4s);
    std::mt19937 random(7);
    // The string is a whole number of 417-byte frames, so the step lands exactly on the end.
    // Intact headers let the frames still be found, and just their contents are spoilt.
    for (auto frame = garbled.begin(); frame != garbled.end(); frame += frameBytes)
        std::generate(frame + 4, frame + frameBytes, random); // all but the header
    write("garbled.mp3", garbled);
    expectNoComplaint([&] {
        audio().playEffect("garbled.mp3");
        audio().playMusic("garbled.mp3");
        // Listening inside the check gives the decoder time to meet the bad frames while
        // complaints are being watched.
        static_cast<void>(listen(4 * rate));
    });
}

TEST_F(AudioTest, AnEffectIsHeldToALengthWellAboveTheGamesLongestButMusicIsNot)
{
    // An effect is decoded whole as it first plays: an hour of silence took the game to 1.4 GB.
    const std::string minutes = silence(3min);
    // Each file goes past one limit: "minutes.mp3" has 6890 frames of 417 bytes, 2873130 in all,
    // while "slow.mp3" has about 600 kB and is refused for its length alone.
    const std::map<std::string, std::string> refused{
        {"minutes.mp3", std::to_string(minutes.size()) + " bytes, more than the 2097152 that it may have"},
        {"slow.mp3", "600 seconds long, more than the 30 that an effect may last"},
        {"long.mp3", "35 seconds long, more than the 30"},
        {"slow.wav", "100 seconds long, more than the 30"},
        {"text.wav", "neither an MP3 nor a WAV sound"}};
    write("minutes.mp3", minutes);
    write("slow.mp3", silence(10min, true));
    write("long.mp3", silence(35s));
    write("slow.wav", wave(Samples(100, 0), 1)); // the mixer would make 4.4 million samples of these
    write("text.wav", "This is a letter, and no sound at all.");
    for (const auto& entry : refused)
    {
        const std::string& name = entry.first;
        std::string complaint = name + ": ";
        complaint += entry.second;
        expectOneComplaint(complaint, [&] { audio().playEffect(name); });
    }

    write("shorter.mp3", silence(29s));
    write("tagged.mp3", silence(1s) + "TAG" + std::string(125, ' ')); // notes after the frames are no damage
    write("tagged twice.mp3", silence(1s) + "APETAGEX" + std::string(24, '\0') + "TAG" + std::string(125, ' '));
    copyGameAsset("Frying_Food.mp3"); // the game's longest effect
    write("slow tune.mp3", silence(1h, true));
    // The same bytes that were refused as an effect are accepted as music.
    write("tune.mp3", minutes);
    expectNoComplaint([&] {
        audio().playEffect("shorter.mp3");
        audio().playEffect("tagged.mp3");
        audio().playEffect("tagged twice.mp3");
        audio().playEffect("Frying_Food.mp3");
        audio().playMusic("slow tune.mp3");
        audio().playMusic("tune.mp3");
    });
    EXPECT_EQ(audio().playingMusic(), "tune.mp3");

    // Music is held whole as it plays.
    const std::string hours = silence(75min);
    write("hours.mp3", hours);
    expectOneComplaint("hours.mp3: " + std::to_string(hours.size()) + " bytes, more than the 67108864",
                       [&] { audio().playMusic("hours.mp3"); });
}

TEST_F(AudioTest, EverySoundOfTheGamePlaysWithNoComplaint)
{
    // Sounds not named here are played as effects, and so must keep within the stricter limits for
    // those.
    const std::set<std::string> music{"MainSound.mp3", "OvenSound.mp3"};
    for (const auto& entry : std::filesystem::directory_iterator(JOLLY_ASSETS))
        if (const std::string name = entry.path().filename(); entry.path().extension() == ".mp3")
        {
            copyGameAsset(name);
            expectNoComplaint([&] { music.contains(name) ? audio().playMusic(name) : audio().playEffect(name); });
        }
    EXPECT_THAT(runtime().assets.failed(), testing::IsEmpty());
}

using SilentAudioTest = Fixture;

TEST_F(SilentAudioTest, WithNoSoundDeviceTheGamePlaysOn)
{
    write("tune.wav", wave({1, 2, 3}));
    setenv("SDL_AUDIODRIVER", "none such", 1);
    // One complaint has to cover the restart and both sounds, so playing without a device adds
    // none.
    expectOneComplaint("No sound device", [&] {
        restart(openSpeakers());
        runtime().audio.playEffect("tune.wav");
        runtime().audio.playMusic("tune.wav");
    });
    // The environment outlives the test, so the false driver name is removed before later tests
    // start.
    unsetenv("SDL_AUDIODRIVER");
    // The music counts as playing even though no device sounds it.
    EXPECT_EQ(runtime().audio.playingMusic(), "tune.wav");
}
} // namespace
} // namespace engine

#include "Fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <span>
#include <thread>

namespace engine
{
namespace
{
constexpr std::size_t rate = 44100;

/// One channel of sound.
using Samples = std::vector<int>;

std::string wave(const Samples& samples)
{
    const auto bytes = [](std::size_t value, int count) {
        std::string littleEndian;
        for (; count > 0; --count, value >>= 8U)
            littleEndian += static_cast<char>(value);
        return littleEndian;
    };
    std::string data;
    for (const int sample : samples)
        data += bytes(static_cast<std::size_t>(sample), 2) + bytes(static_cast<std::size_t>(sample), 2);
    const std::string stereo16Bit =
        bytes(1, 2) + bytes(2, 2) + bytes(rate, 4) + bytes(rate * 4, 4) + bytes(4, 2) + bytes(16, 2);
    return "RIFF" + bytes(data.size() + 36, 4) + "WAVEfmt " + bytes(16, 4) + stereo16Bit + "data" +
           bytes(data.size(), 4) + data;
}

/// The number of samples that went into an MP3, as its encoder noted in the header.
std::size_t lengthOfMp3(const std::string& file)
{
    const auto number = [&, header = file.find("Xing")](std::size_t offset, std::size_t count) {
        std::size_t value = 0;
        for (const char byte : file.substr(header + offset, count))
            value = value << 8U | static_cast<unsigned char>(byte);
        return value;
    };
    const std::size_t delayAndPadding = number(141, 3);
    return number(8, 4) * 1152 - (delayAndPadding >> 12U) - (delayAndPadding & 0xfffU);
}

/// The real mixer, writing into a pipe. It gets ahead only as far as the pipe holds, so time passes for it just when
/// a test listens, however busy the machine is.
class AudioTest : public Fixture
{
protected:
    static constexpr int pipeBytes = 1 << 16;
    /// More samples than the pipe and the mixer's buffers hold together.
    static constexpr std::size_t lag = rate / 2;
    static constexpr int effectLevel = 100;

    void SetUp() override
    {
        write("effect.wav", wave(Samples(3 * rate, effectLevel)));
        write("music.wav", wave(Samples(rate / 10, 5000)));

        const std::filesystem::path output = folder / "output";
        ASSERT_EQ(mkfifo(output.c_str(), 0600), 0);
        pipe = open(output.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_EQ(fcntl(pipe, F_SETPIPE_SZ, pipeBytes), pipeBytes);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        restart(openSpeakers());
    }

    void TearDown() override
    {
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
    tune.resize(10 * rate, secondPart);
    write("tune.wav", wave(tune));
    audio().playMusic("tune.wav");
    EXPECT_EQ(listen(2 * rate).back(), secondPart);

    audio().pauseMusic();
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(audio().playingMusic(), std::nullopt);
    audio().resumeMusic();
    EXPECT_EQ(level(), secondPart);

    audio().playMusic("tune.wav");
    EXPECT_EQ(level(), tune.front());
    audio().pauseMusic();
    audio().playMusic("tune.wav");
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
    EXPECT_EQ(listen(3 * rate), Samples(3 * rate, 0));
    runtime().startLoop();
    EXPECT_EQ(level(), 5000 + effectLevel);

    audio().pauseMusic();
    runtime().stopLoop();
    runtime().startLoop();
    EXPECT_EQ(level(), effectLevel);
}

TEST_F(AudioTest, TheGamesMusicLoopsWithNoGap)
{
    copyGameAsset("MainSound.mp3");
    const std::size_t length = lengthOfMp3(read("MainSound.mp3"));
    audio().playMusic("MainSound.mp3");
    const Samples heard = listen(lag + length + rate);

    const auto start =
        static_cast<std::size_t>(std::ranges::find_if(heard, [](int sample) { return sample != 0; }) - heard.begin());
    ASSERT_LT(start, lag);
    for (std::size_t i = start; i < start + rate; ++i)
        ASSERT_NEAR(heard[i + length], heard[i], 2) << i - start << " samples into the second round";
}

TEST_F(AudioTest, ABadSoundIsReportedOnceAndTheOthersStillPlay)
{
    copyGameAsset("MainSound.mp3");
    const std::string mp3 = read("MainSound.mp3");
    for (const auto play : {&Audio::playEffect, &Audio::playMusic})
    {
        const std::string kind = play == &Audio::playEffect ? " effect.mp3" : " music.mp3";
        write("empty" + kind, "");
        write("text" + kind, std::string(5000, 'x'));
        std::string noise(5000, ' ');
        std::ranges::generate(noise, std::mt19937(7));
        write("noise" + kind, noise);
        write("cut" + kind, mp3.substr(0, 100));
        write("half" + kind, mp3.substr(0, mp3.size() / 2)); // the decoder alone would play it, naming no file
        for (const std::string fault : {"missing", "empty", "text", "noise", "cut", "half"})
            expectOneComplaint(fault + kind, [&] {
                (audio().*play)(fault + kind);
                (audio().*play)(fault + kind);
                EXPECT_EQ(level(), 0);
                EXPECT_EQ(audio().playingMusic(), std::nullopt);
            });
    }
    audio().playMusic("music.wav");
    audio().playEffect("effect.wav");
    EXPECT_EQ(level(), 5000 + effectLevel);
}

using SilentAudioTest = Fixture;

TEST_F(SilentAudioTest, WithNoSoundDeviceTheGamePlaysOn)
{
    write("tune.wav", wave({1, 2, 3}));
    setenv("SDL_AUDIODRIVER", "none such", 1);
    expectOneComplaint("No sound device", [&] {
        restart(openSpeakers());
        runtime().audio.playEffect("tune.wav");
        runtime().audio.playMusic("tune.wav");
    });
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(runtime().audio.playingMusic(), "tune.wav");
}
} // namespace
} // namespace engine

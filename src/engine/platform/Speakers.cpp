#include "engine/AudioDevice.h"
#include "engine/Image.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <string_view>

namespace engine
{
namespace
{
constexpr int everyChannel = -1;
constexpr int channelCount = 32; // quick taps overlap far more than the mixer's default of 8 allows

/// Refuses, before the decoder sees it, an MP3 that it would only complain of with a remark of its own, which names no
/// file: one that starts as no MP3 does, or one that is cut short. The encoder notes an MP3's length in bytes in its
/// first frame, and the decoder would play a cut file up to where it stops.
void refuseDamagedMp3(const std::filesystem::path& file)
{
    std::array<char, 64> head{};
    std::ifstream(file, std::ios::binary).read(head.data(), head.size());
    const std::string_view frame(head.data(), head.size());
    const auto bigEndianAt = [&](std::size_t offset) {
        std::uint32_t value = 0;
        for (const char byte : frame.substr(offset, 4))
            value = value << 8U | static_cast<std::uint8_t>(byte);
        return value;
    };
    const bool startsWithFrame = frame.starts_with('\xff') && (static_cast<std::uint8_t>(frame[1]) & 0xe0U) == 0xe0U;
    if (file.extension() == ".mp3" && !startsWithFrame && !frame.starts_with("ID3"))
        throw LoadError("not an MP3 sound");
    std::size_t tag = frame.find("Xing");
    if (tag == std::string_view::npos)
        tag = frame.find("Info");
    if (!startsWithFrame || tag == std::string_view::npos || tag + 16 > frame.size())
        return;
    const std::uint32_t flags = bigEndianAt(tag + 4);
    constexpr std::uint32_t hasFrames = 1;
    constexpr std::uint32_t hasBytes = 2;
    if ((flags & hasBytes) == 0)
        return;
    const std::uintmax_t length = bigEndianAt(tag + ((flags & hasFrames) != 0 ? 12 : 8));
    if (const std::uintmax_t size = std::filesystem::file_size(file); size < length)
        throw LoadError("cut short, at " + std::to_string(size) + " of its " + std::to_string(length) + " bytes");
}

class Speakers final : public AudioDevice
{
public:
    Speakers() { Mix_AllocateChannels(channelCount); }
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    ~Speakers() override
    {
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playEffect(const std::filesystem::path& file) override
    {
        auto found = effects.find(file);
        if (found == effects.end())
        {
            refuseDamagedMp3(file);
            Effect effect(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
            if (!effect)
                throw LoadError("not a playable sound");
            found = effects.emplace(file, std::move(effect)).first;
        }
        Mix_PlayChannel(everyChannel, found->second.get(), 0);
    }

    void stopEffects() override { Mix_HaltChannel(everyChannel); }

    void loopMusic(const std::filesystem::path& file) override
    {
        refuseDamagedMp3(file);
        music.reset(Mix_LoadMUS(file.c_str()));
        if (!music || Mix_PlayMusic(music.get(), -1) != 0)
            throw LoadError("not a playable sound");
    }

    void stopMusic() override { music.reset(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setEffectsPaused(bool paused) override
    {
        // The mixer marks a paused channel with the clock's reading, and a reading of 0, in the first millisecond
        // after the sound system started, leaves the channel playing.
        if (paused && SDL_GetTicks() == 0)
            SDL_Delay(1);
        paused ? Mix_Pause(everyChannel) : Mix_Resume(everyChannel);
    }

private:
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    std::map<std::filesystem::path, Effect> effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};
} // namespace

std::unique_ptr<AudioDevice> openSpeakers()
{
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
        return std::make_unique<Speakers>();

    logProblem(std::string("No sound device, so the game is silent: ") + SDL_GetError());
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<AudioDevice>();
}
} // namespace engine

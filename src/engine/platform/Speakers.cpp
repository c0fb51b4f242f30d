#include "engine/AudioDevice.h"
#include "engine/Image.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace engine
{
namespace
{
constexpr int everyChannel = -1;
constexpr int channelCount = 32; // quick taps overlap far more than the mixer's default of 8 allows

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

#include "engine/AudioDevice.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Mp3.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <mpg123.h>

#include <cmath>
#include <map>
#include <string>

// The mixer's MP3 decoder writes a remark of its own to stderr on each damaged frame, naming no file, and the mixer
// gives no way to quiet it. The mixer makes each decoder with this function, which the game's program defines before
// the decoder's library does: it makes the same decoder, told to keep quiet. A file whose frames break off is refused
// before it plays, in a line that names it, and a frame damaged within plays as whatever the decoder makes of it.
extern "C" mpg123_handle* mpg123_new(const char* decoder, int* error)
{
    const std::unique_ptr<mpg123_pars, decltype(&mpg123_delete_pars)> quiet(mpg123_new_pars(error), mpg123_delete_pars);
    if (!quiet || mpg123_par(quiet.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK)
        return nullptr;
    return mpg123_parnew(quiet.get(), decoder, error);
}

namespace engine
{
namespace
{
constexpr int everyChannel = -1;
constexpr int channelCount = 32; // quick taps overlap far more than the mixer's default of 8 allows

/// An effect is decoded whole before it first plays, and kept, at 176 kB a second. The game's longest, the frying
/// pan's, lasts 16 s; one of 30 s takes 5.3 MB, so even every effect replaced with one that long leaves the game
/// within a few hundred MB. An MP3 of 30 s at the highest bit rate is 1.2 MB, and 2 MiB leaves room for its tags.
constexpr int longestEffect = 30; // seconds
constexpr std::uintmax_t effectBytes = 2 * mebibyte;
/// Music is decoded as it plays, from its file held whole. The game's tune is 1.2 MB, and an hour at 128 kbit/s is
/// 58 MB.
constexpr std::uintmax_t musicBytes = 64 * mebibyte;

SDL_RWops* readerOf(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// How long a WAV sound lasts, found by reading it as the mixer does: whole, at its own rate, which takes no more than
/// a few times its file.
double secondsOfWave(const std::string& bytes)
{
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(readerOf(bytes), 1, &format, &samples, &length) == nullptr)
        throw LoadError("neither an MP3 nor a WAV sound");
    SDL_FreeWAV(samples);
    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    return static_cast<double>(length) / frameBytes / format.freq;
}

enum class Use
{
    effect,
    music
};

/// A sound file whole, refused if the decoder would find it damaged. An effect is refused unless it is MP3 or WAV,
/// whose length can be known before it is decoded, and no longer than `longestEffect`.
std::string readSound(const std::filesystem::path& file, Use use)
{
    const bool isEffect = use == Use::effect;
    std::string bytes = readFile(file, isEffect ? effectBytes : musicBytes);
    double seconds = 0;
    if (looksLikeMp3(bytes))
        seconds = secondsOfMp3(bytes);
    else if (file.extension() == ".mp3")
        throw LoadError("not an MP3 sound");
    else if (isEffect)
        seconds = secondsOfWave(bytes);
    if (isEffect && seconds > longestEffect)
        throw LoadError(std::to_string(static_cast<long>(std::ceil(seconds))) + " seconds long, more than the " +
                        std::to_string(longestEffect) + " that an effect may last");
    return bytes;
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
            const std::string bytes = readSound(file, Use::effect);
            Effect effect(Mix_LoadWAV_RW(readerOf(bytes), 1), Mix_FreeChunk);
            if (!effect)
                throw LoadError("not a playable sound");
            found = effects.emplace(file, std::move(effect)).first;
        }
        Mix_PlayChannel(everyChannel, found->second.get(), 0);
    }

    void stopEffects() override { Mix_HaltChannel(everyChannel); }

    void loopMusic(const std::filesystem::path& file) override
    {
        music.reset();
        musicFile = readSound(file, Use::music);
        music.reset(Mix_LoadMUS_RW(readerOf(musicFile), 1));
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
    std::string musicFile; ///< what `music` is decoded from as it plays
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

/*
 * Reads particle effects from property lists and draws them without storing any particle. load()
 * turns a file into checked emitters, and draw() works out from the effect's age which particles
 * may be alive. Each particle's look then follows from its seed and age alone, so the same moment
 * gives the same picture. This holds only while a particle's dice are rolled in the same order at
 * every frame.
 */
#include "engine/ParticleSystem.h"

#include "engine/Files.h"
#include "engine/Runtime.h"

#include <glm/trigonometric.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace engine
{
namespace
{
using Emitter = ParticleSystem::Emitter;
using Range = ParticleSystem::Range;

/// Over all the emitters of one file. The thickest effect of the game has about a hundred, and each particle is worked
/// out and drawn afresh in every frame.
constexpr int mostLiveParticles = 5000;

/// The numbers that a key may have. Each particle's own value must lie within them too, spread and all.
struct Limits
{
    int least, most;
};

/// For any number, as in a skeleton: far more than an effect needs, and small enough that all that is worked out from
/// it stays finite, so that a damaged file is refused rather than drawn as a rectangle over the screen.
constexpr Limits anyNumber{-10000, 10000};
constexpr Limits anyShare{0, 1};
/// The widest particle of the game is about 100 points across at its end.
constexpr Limits anyWidth{0, 1000};
constexpr Limits anyGrowth{0, 10};

// The keys of one dict with their values as text, which is parsed and checked when asked for. Of a
// repeated key, the last value counts.
class Dictionary
{
public:
    explicit Dictionary(const pugi::xml_node& dict)
    {
        for (const pugi::xml_node& key : dict.children("key"))
            values[key.child_value()] = key.next_sibling().child_value();
    }

    // The fallback stands in for a missing key only and is not checked against the limits. A value
    // that is present but unreadable or out of range throws, as does a missing key without a
    // fallback.
    [[nodiscard]] float number(const std::string& key, std::optional<float> fallback = {},
                               Limits limits = anyNumber) const
    {
        const auto found = values.find(key);
        if (found == values.end() && fallback)
            return *fallback;
        float value = 0;
        if (found == values.end() || !(std::istringstream(found->second) >> value) || !within(value, limits))
            throw LoadError("'" + key + "' needs a number from " + std::to_string(limits.least) + " to " +
                            std::to_string(limits.most));
        return value;
    }

    [[nodiscard]] Range range(const std::string& key, std::optional<float> fallback = {},
                              Limits limits = anyNumber) const
    {
        // The spread is optional, and its sign does not matter. An opacity of 0.8 with a spread of
        // 0.3 is refused, because it could reach 1.1.
        const Range range{number(key, fallback, limits), std::abs(number(key + "Spread", 0))};
        if (!within(range.middle - range.spread, limits) || !within(range.middle + range.spread, limits))
            throw LoadError("'" + key + "Spread' needs to keep '" + key + "' from " + std::to_string(limits.least) +
                            " to " + std::to_string(limits.most));
        return range;
    }

    // Splits the value at white space. A missing key gives an empty list, and the caller decides
    // whether that is an error.
    [[nodiscard]] std::vector<std::string> words(const std::string& key) const
    {
        std::istringstream text(values.contains(key) ? values.at(key) : "");
        std::vector<std::string> found;
        for (std::string word; text >> word;)
            found.push_back(word);
        return found;
    }

private:
    static bool within(float value, Limits limits)
    {
        return value >= static_cast<float>(limits.least) && value <= static_cast<float>(limits.most);
    }

    std::map<std::string, std::string> values;
};

// Takes seven characters, skips the first and reads the rest as hexadecimal: "#ff8000" gives 255,
// 128, 0, fully opaque.
Colour parseColour(const std::string& text)
{
    unsigned rgb = 0;
    if (text.size() != 7 || !(std::istringstream(text.substr(1)) >> std::hex >> rgb))
        throw LoadError("'" + text + "' is not a colour");
    return {rgb >> 16U, rgb >> 8U & 255U, rgb & 255U, 255};
}

Emitter readEmitter(const Dictionary& dict)
{
    // Rate, duration and life have no fallback, so a file without one of them is refused.
    Emitter emitter{.pictures = {},
                    .colours = {},
                    .rate = dict.number("rate"),
                    .duration = dict.number("duration"),
                    .fadeIn = dict.number("fadeIn", 0, anyShare),
                    .fadeOut = dict.number("fadeOut", 0, anyShare),
                    .life = dict.range("life"),
                    .x = dict.range("x", 0),
                    .y = dict.range("y", 0),
                    .direction = dict.range("direction", 0),
                    .speed = dict.range("speed", 0),
                    .gravity = dict.range("gravity", 0),
                    .drag = dict.range("drag", 0),
                    .size = dict.range("size", 16, anyWidth),
                    .growth = dict.range("growth", 1, anyGrowth),
                    .rotation = dict.range("rotation", 0),
                    .spin = dict.range("spin", 0),
                    .opacity = dict.range("opacity", 1, anyShare)};
    for (const std::string& name : dict.words("pictures"))
        emitter.pictures.push_back(runtime().assets.picture(name));
    for (const std::string& colour : dict.words("colours"))
        emitter.colours.push_back(parseColour(colour));
    // One number fills all four channels, which gives opaque white. It also keeps the list from
    // being empty, which Dice::pick() relies on.
    if (emitter.colours.empty())
        emitter.colours.emplace_back(255);

    // Dice::pick() takes a remainder by the number of pictures, and draw() divides by the rate, so
    // neither may be zero.
    if (emitter.pictures.empty())
        throw LoadError("'pictures' is missing");
    if (emitter.rate <= 0 || emitter.life.middle <= 0)
        throw LoadError("'rate' or 'life' is out of range");
    return emitter;
}

/// How many of its particles are alive at once, at most.
float crowd(const Emitter& emitter)
{
    // A negative duration means that the emitter never stops. At rate 50 with a life of 2 and a
    // spread of 0.5, that makes 125 at once; with a duration of 1 it is 50.
    const float longestLife = emitter.life.middle + emitter.life.spread;
    const float emitting = emitter.duration < 0 ? longestLife : std::min(longestLife, emitter.duration);
    return emitter.rate * emitting;
}

std::vector<Emitter> readEmitters(const std::filesystem::path& file)
{
    // The game's largest effect is 2.5 KB, and one of 256 KiB would describe a thousand emitters.
    constexpr std::uintmax_t mostBytes = 256 * kibibyte;

    const std::string text = readFile(file, mostBytes);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed)
        throw LoadError("not an XML property list (" + std::string(parsed.description()) + " at byte " +
                        std::to_string(parsed.offset) + ")");
    const pugi::xml_node plist = document.child("plist");
    if (!plist)
        throw LoadError("not an XML property list");
    const pugi::xml_node array = plist.child("array");
    std::vector<Emitter> emitters;
    float everyCrowd = 0;
    // The dicts may stand in an array or directly in the plist.
    for (const pugi::xml_node& dict : (array.empty() ? plist : array).children("dict"))
    {
        emitters.push_back(readEmitter(Dictionary(dict)));
        everyCrowd += crowd(emitters.back());
    }
    if (emitters.empty())
        throw LoadError("it describes no emitter");
    // The limit is on the sum, so several modest emitters can exceed it together.
    if (everyCrowd > float{mostLiveParticles})
        throw LoadError("more than " + std::to_string(mostLiveParticles) +
                        " particles alive at once: lower 'rate' or 'life'");
    return emitters;
}

/// The luck of one particle: the same at every frame. Standard engines give neighbouring seeds like first values.
class Dice
{
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}

    // The remainder runs from 0 to 2000, which becomes -1 to 1 in steps of 0.001. A middle of 10
    // with a spread of 4 thus gives 6 for 0, 10 for 1000 and 14 for 2000.
    float roll(Range range) { return range.middle + range.spread * (static_cast<float>(next() % 2001) / 1000 - 1); }

    template <typename T>
    const T& pick(const std::vector<T>& choices)
    {
        return choices[next() % choices.size()];
    }

private:
    // Steps the state by a fixed amount, then mixes its bits so that seeds differing by one give
    // unrelated values. The arithmetic is unsigned, so overflow just wraps.
    std::uint64_t next()
    {
        std::uint64_t mixed = state += 0x9e3779b97f4a7c15U;
        mixed = (mixed ^ mixed >> 30U) * 0xbf58476d1ce4e5b9U;
        mixed = (mixed ^ mixed >> 27U) * 0x94d049bb133111ebU;
        return mixed ^ mixed >> 31U;
    }

    std::uint64_t state;
};

// The dice come by value and start afresh at each call. Every roll is made whatever the age, once
// the particle is known to be alive: a roll that depended on age would change all later ones and
// make the particle jump between frames.
void drawParticle(DrawList& list, const Transform& toWindow, const Emitter& emitter, Dice dice, float age)
{
    const float share = age / dice.roll(emitter.life);
    // Written as a negation so that it also turns away NaN, which a life of 0 gives at age 0.
    if (!(share >= 0 && share < 1))
        return;

    // Direction 0 points up and 90 to the right, hence the sine for x and the cosine for y.
    const float heading = glm::radians(dice.roll(emitter.direction));
    const float drag = dice.roll(emitter.drag);
    // With drag the speed decays exponentially, and the distance nears speed / drag: at speed 100
    // and drag 2 it never passes 50. Without drag that formula would divide by zero, so the
    // distance is plain speed times age.
    const float flown = dice.roll(emitter.speed) * (drag > 0 ? (1 - std::exp(-drag * age)) / drag : age);
    Vec2 point{dice.roll(emitter.x), dice.roll(emitter.y)};
    point += Vec2(std::sin(heading), std::cos(heading)) * flown;
    point.y -= dice.roll(emitter.gravity) * age * age / 2;

    float opacity = std::clamp(dice.roll(emitter.opacity), 0.0f, 1.0f);
    // With a fadeIn of 0.2, a share of 0.05 gives a quarter of the opacity. A fade of 0 never gets
    // to its division, because the share is at least 0 here and less than 1.
    if (share < emitter.fadeIn)
        opacity *= share / emitter.fadeIn;
    if (1 - share < emitter.fadeOut)
        opacity *= (1 - share) / emitter.fadeOut;
    Colour tint = dice.pick(emitter.colours);
    tint.a = static_cast<std::uint8_t>(opacity * 255);

    const auto& picture = dice.pick(emitter.pictures);
    // The size factor goes from 1 at birth to the rolled growth at death: for a growth of 3 it is
    // 2 at half the life.
    const float growth = std::lerp(1.0f, dice.roll(emitter.growth), share);
    // The size sets the width, and the height keeps the picture's proportions: a 200 by 100
    // picture at size 50 and factor 2 is drawn 100 by 50, so half is (50, 25). The lower bound of
    // 1 prevents a division by a zero width.
    const Vec2 half = picture->size / std::max(picture->size.x, 1.0f) * dice.roll(emitter.size) * growth / 2.0f;
    const float turned = dice.roll(emitter.spin) * age;
    const Transform place = placement(point, dice.roll(emitter.rotation) + turned);
    // Particles live in the node's space, so moving the node also moves those already in flight.
    list.push_back({.texture = picture, .shape = toWindow * place * onto({-half, half}), .tint = tint});
}
} // namespace

// The result stays null if the file could not be read into emitters, so callers have to check it.
std::unique_ptr<ParticleSystem> ParticleSystem::load(std::string_view plist)
{
    std::unique_ptr<ParticleSystem> system;
    runtime().assets.attempt(plist,
                             [&](const auto& file) { system = std::make_unique<ParticleSystem>(readEmitters(file)); });
    return system;
}

ParticleSystem::ParticleSystem(std::vector<Emitter> parts) :
    emitters(std::move(parts)), born(runtime().now()), seed(runtime().random())
{
}

void ParticleSystem::draw(DrawList& list, const Transform& toWindow) const
{
    const float age = inSeconds(runtime().now() - born);
    std::uint64_t emitterSeed = seed;
    for (const Emitter& emitter : emitters)
    {
        // Particle n is born at n / rate. Those born before this time have outlived even the
        // longest life, so the loop can start after them. At rate 10, age 5 and a life of 2 with a
        // spread of 0.5, an endless emitter visits 25 to 49; with a duration of 3 it visits 25 to
        // 29.
        const float firstBirth = std::max(0.0f, age - emitter.life.middle - emitter.life.spread);
        const float lastBirth = emitter.duration < 0 ? age : std::min(age, emitter.duration);
        const auto last = std::llround(std::ceil(lastBirth * emitter.rate));
        // The emitter's seed fills the upper half and the particle's number the lower, so a
        // particle keeps its luck from frame to frame. Numbers rounded to just outside a life are
        // dropped by drawParticle().
        for (auto number = std::llround(firstBirth * emitter.rate); number < last; ++number)
            drawParticle(list, toWindow, emitter, Dice(emitterSeed << 32U | static_cast<std::uint32_t>(number)),
                         age - static_cast<float>(number) / emitter.rate);
        // Gives the next emitter other luck for the same particle numbers.
        ++emitterSeed;
    }
}
} // namespace engine

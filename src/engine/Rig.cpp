#include "engine/Rig.h"

#include "engine/Files.h"
#include "engine/Runtime.h"

#include <glm/vector_relational.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace engine
{
namespace
{
using Json = nlohmann::json;
using Numbering = std::map<std::string, std::size_t>;

/// The most that any number of a skeleton may be, either way: lengths in points, angles in degrees, times in seconds
/// and scales. It is far more than a character needs, and small enough that all that is worked out from it stays
/// finite, so that a damaged file is refused rather than drawn nowhere.
constexpr int largestNumber = 10000;

/// The value, if it is a number in range. `what` names its key and the object that it is in.
float checkedNumber(const Json& value, const std::string& what)
{
    if (!value.is_number() || !(std::abs(value.get<double>()) <= largestNumber))
        throw LoadError(what + " needs a number from -" + std::to_string(largestNumber) + " to " +
                        std::to_string(largestNumber));
    return value.get<float>();
}

/// One object of the file. Each complaint names the key, and the object that it is in.
class Fields
{
public:
    Fields(const Json& object, std::string where) : json(object), place(std::move(where))
    {
        if (!json.is_object())
            throw LoadError(place + " needs to be an object");
    }

    [[nodiscard]] bool has(const std::string& key) const { return json.contains(key); }

    [[nodiscard]] const Json& at(const std::string& key) const
    {
        if (!json.contains(key))
            throw LoadError(named(key) + " is missing");
        return json.at(key);
    }

    [[nodiscard]] const Json& object(const std::string& key) const
    {
        const Json& value = at(key);
        if (!value.is_object())
            throw LoadError(named(key) + " needs to be an object");
        return value;
    }

    [[nodiscard]] const Json& list(const std::string& key, std::size_t most = SIZE_MAX) const
    {
        const Json& value = at(key);
        if (!value.is_array())
            throw LoadError(named(key) + " needs to be a list");
        if (value.size() > most)
            throw LoadError(named(key) + " lists " + std::to_string(value.size()) + ", more than the " +
                            std::to_string(most) + " that it may have");
        return value;
    }

    [[nodiscard]] std::string text(const std::string& key, std::optional<std::string> fallback = {}) const
    {
        if (fallback && !json.contains(key))
            return *fallback;
        const Json& value = at(key);
        if (!value.is_string())
            throw LoadError(named(key) + " needs to be text");
        return value.get<std::string>();
    }

    [[nodiscard]] float number(const std::string& key, std::optional<float> fallback = {}) const
    {
        if (fallback && !json.contains(key))
            return *fallback;
        return checkedNumber(at(key), named(key));
    }

    /// The entry of `known` that the key names.
    template <typename T>
    const T& lookUp(const std::map<std::string, T>& known, const std::string& key,
                    std::optional<std::string> fallback = {}) const
    {
        const std::string name = text(key, std::move(fallback));
        const auto found = known.find(name);
        if (found == known.end())
            throw LoadError(named(key) + " is '" + name + "', which is not defined");
        return found->second;
    }

    [[nodiscard]] std::string named(const std::string& key) const { return "'" + key + "' of " + place; }

private:
    const Json& json;
    std::string place;
};

/// An object that has a name, such as "bone 'arm'".
Fields namedFields(const Json& json, const std::string& kind)
{
    return {json, kind + " '" + Fields(json, "a " + kind).text("name") + "'"};
}

Rig::Pose readPose(const Fields& fields)
{
    return {.x = fields.number("x", 0),
            .y = fields.number("y", 0),
            .rotation = fields.number("rotation", 0),
            .opacity = fields.number("opacity", 1)};
}

Rig::Track readTrack(const Fields& fields, const Numbering& bones, const Numbering& parts)
{
    using Pose = Rig::Pose;
    static const std::map<std::string, float Pose::*> properties{
        {"x", &Pose::x},           {"y", &Pose::y},           {"rotation", &Pose::rotation},
        {"scaleX", &Pose::scaleX}, {"scaleY", &Pose::scaleY}, {"opacity", &Pose::opacity}};
    static const std::map<std::string, Rig::Curve> curves{
        {"smooth", Rig::Curve::Smooth}, {"linear", Rig::Curve::Linear}, {"step", Rig::Curve::Step}};

    Rig::Track track;
    track.joint = fields.has("part") ? fields.lookUp(parts, "part") : fields.lookUp(bones, "bone");
    track.property = fields.lookUp(properties, "property");
    track.addsToRest = track.property == &Pose::x || track.property == &Pose::y || track.property == &Pose::rotation;
    track.curve = fields.lookUp(curves, "curve", "smooth");
    const std::string what = "each of " + fields.named("keys");
    for (const Json& key : fields.list("keys"))
    {
        if (!key.is_array() || key.size() != 2)
            throw LoadError(what + " needs a time and a value");
        track.keys.push_back({checkedNumber(key[0], what), checkedNumber(key[1], what)});
    }
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Rig::Key::time))
        throw LoadError(fields.named("keys") + " needs keys, in order of time");
    return track;
}
} // namespace

Atlas Atlas::read(const std::filesystem::path& file)
{
    // A region lies on a picture, and no picture is larger than this.
    constexpr int longestSide = Image::longestSide / pixelsPerPoint;

    // The game's atlas is 296 bytes: one of 64 KiB would have two thousand regions.
    constexpr std::uintmax_t mostBytes = 64 * kibibyte;

    std::istringstream text(readFile(file, mostBytes));
    std::string line;
    std::getline(text, line);
    const std::string pageName = line;

    std::map<std::string, Rect> fromTop;
    while (std::getline(text, line))
    {
        std::istringstream words(line);
        std::string name;
        Vec2 corner{};
        Vec2 size{};
        if (!(words >> name))
            continue;
        words >> corner.x >> corner.y >> size.x >> size.y;
        const Vec2 far = corner + size;
        if (!words || glm::any(glm::lessThan(glm::min(corner, size), Vec2(0))) ||
            glm::any(glm::greaterThan(far, Vec2(longestSide))))
            throw LoadError("region '" + name + "' needs four numbers, for a box within " +
                            std::to_string(longestSide) + " points a side");
        fromTop[name] = {corner, far};
    }
    if (fromTop.empty())
        throw LoadError("it lists no region");

    Atlas atlas{.page = runtime().assets.picture(pageName), .regions = {}};
    const float height = atlas.page->size.y;
    for (const auto& [name, box] : fromTop)
        atlas.regions[name] = {{box.min.x, height - box.max.y}, {box.max.x, height - box.min.y}};
    return atlas;
}

Rig Rig::read(const std::filesystem::path& file, const Atlas& atlas)
{
    // The game's skeleton is 5.4 KB. One of 1 MiB takes up to 40 MB and a tenth of a second to parse.
    constexpr std::uintmax_t mostBytes = 1024 * kibibyte;
    // It has 14 bones and 15 parts. A hundred of each is room for a far finer character, and keeps a damaged file
    // from having every frame place and draw thousands of them.
    constexpr std::size_t mostOfEach = 100;

    const Json json = readJson(file, mostBytes);
    const Fields whole(json, "the skeleton");
    Rig rig;
    Numbering bones;
    Numbering parts;
    for (const Json& entry : whole.list("bones", mostOfEach))
    {
        const Fields bone = namedFields(entry, "bone");
        const auto parent = bone.has("parent") ? std::optional(bone.lookUp(bones, "parent")) : std::nullopt;
        bones[bone.text("name")] = rig.joints.size();
        rig.joints.push_back({parent, readPose(bone), std::nullopt});
    }
    for (const Json& entry : whole.list("parts", mostOfEach))
    {
        const Fields part = namedFields(entry, "part");
        parts[part.text("name")] = rig.joints.size();
        rig.joints.push_back({part.lookUp(bones, "bone"), readPose(part), part.lookUp(atlas.regions, "region")});
    }
    for (const auto& [name, entry] : whole.object("animations").items())
    {
        const Fields fields(entry, "animation '" + name + "'");
        Animation& animation = rig.animations[name];
        animation.duration = fields.number("duration");
        if (animation.duration <= 0)
            throw LoadError(fields.named("duration") + " needs to be more than 0");
        std::size_t count = 0;
        for (const Json& track : fields.list("tracks"))
            animation.tracks.push_back(readTrack(
                Fields(track, "track " + std::to_string(++count) + " of animation '" + name + "'"), bones, parts));
    }
    return rig;
}

float Rig::Track::valueAt(float time) const
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || curve == Curve::Step)
        return last.value;
    const float share = (time - last.time) / (next->time - last.time);
    return std::lerp(last.value, next->value, curve == Curve::Smooth ? share * share * (3 - 2 * share) : share);
}
} // namespace engine

#include "engine/Rig.h"

#include "engine/Runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine
{
namespace
{
using Json = nlohmann::json;
using Numbering = std::map<std::string, std::size_t>;

template <typename T>
const T& lookUp(const std::map<std::string, T>& known, const std::string& name)
{
    const auto found = known.find(name);
    if (found == known.end())
        throw LoadError("'" + name + "' is not defined");
    return found->second;
}

Rig::Pose readPose(const Json& json)
{
    return {.x = json.value("x", 0.0f),
            .y = json.value("y", 0.0f),
            .rotation = json.value("rotation", 0.0f),
            .opacity = json.value("opacity", 1.0f)};
}

Rig::Track readTrack(const Json& json, const Numbering& bones, const Numbering& parts)
{
    using Pose = Rig::Pose;
    static const std::map<std::string, float Pose::*> properties{
        {"x", &Pose::x},           {"y", &Pose::y},           {"rotation", &Pose::rotation},
        {"scaleX", &Pose::scaleX}, {"scaleY", &Pose::scaleY}, {"opacity", &Pose::opacity}};
    static const std::map<std::string, Rig::Curve> curves{
        {"smooth", Rig::Curve::Smooth}, {"linear", Rig::Curve::Linear}, {"step", Rig::Curve::Step}};

    Rig::Track track;
    track.joint = json.contains("part") ? lookUp(parts, json.at("part")) : lookUp(bones, json.at("bone"));
    track.property = lookUp(properties, json.at("property"));
    track.addsToRest = track.property == &Pose::x || track.property == &Pose::y || track.property == &Pose::rotation;
    track.curve = lookUp(curves, json.value("curve", "smooth"));
    for (const Json& key : json.at("keys"))
        track.keys.push_back({key.at(0), key.at(1)});
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Rig::Key::time))
        throw LoadError("a track needs keys, in order of time");
    return track;
}
} // namespace

Atlas Atlas::read(const std::filesystem::path& file)
{
    std::ifstream text(file);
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
        if (!(words >> corner.x >> corner.y >> size.x >> size.y))
            throw LoadError("a region needs a name and four numbers");
        fromTop[name] = {corner, corner + size};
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
    const Json json = Json::parse(std::ifstream(file));
    Rig rig;
    Numbering bones;
    Numbering parts;
    for (const Json& bone : json.at("bones"))
    {
        const auto parent = bone.contains("parent") ? std::optional(lookUp(bones, bone.at("parent"))) : std::nullopt;
        bones[bone.at("name")] = rig.joints.size();
        rig.joints.push_back({parent, readPose(bone), std::nullopt});
    }
    for (const Json& part : json.at("parts"))
    {
        parts[part.at("name")] = rig.joints.size();
        rig.joints.push_back(
            {lookUp(bones, part.at("bone")), readPose(part), lookUp(atlas.regions, part.at("region"))});
    }
    for (const auto& [name, entry] : json.at("animations").items())
    {
        Animation& animation = rig.animations[name];
        animation.duration = entry.at("duration");
        if (animation.duration <= 0)
            throw LoadError("'" + name + "' needs a duration");
        for (const Json& track : entry.at("tracks"))
            animation.tracks.push_back(readTrack(track, bones, parts));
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

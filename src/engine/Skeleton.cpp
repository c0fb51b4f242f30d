/*
 * Poses a rig and draws its parts as quads. Playing only records an animation and its start; each
 * draw works out the poses from the clock. Joints are placed in list order, which puts parents
 * before children.
 */
#include "engine/Skeleton.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine
{
Skeleton::Skeleton(std::string_view jsonFile, std::string_view atlasFile)
{
    Assets& assets = runtime().assets;
    // The atlas goes first, because parts look up their regions in it; if it fails, the rig stays
    // empty.
    if (assets.attempt(atlasFile, [&](const auto& file) { atlas = Atlas::read(file); }))
        assets.attempt(jsonFile, [&](const auto& file) { rig = Rig::read(file, atlas); });
}

void Skeleton::play(std::string_view name, Play how)
{
    const auto found = rig.animations.find(name);
    animation = found == rig.animations.end() ? nullptr : &found->second;
    mode = how;
    started = runtime().now();
}

std::vector<Rig::Pose> Skeleton::poses() const
{
    std::vector<Rig::Pose> result(rig.joints.size());
    std::ranges::transform(rig.joints, result.begin(), &Rig::Joint::rest);
    if (!animation)
        return result;

    const float played = inSeconds(runtime().now() - started);
    // Looping, 5 seconds into a 2-second animation is time 1; played once, time runs on and tracks
    // hold their last key.
    const float time = mode == Play::Looping ? std::fmod(played, animation->duration) : played;
    for (const Rig::Track& track : animation->tracks)
    {
        float& value = result[track.joint].*track.property;
        // A key of 5 takes a rest x of 10 to 15, while a scale or opacity key replaces the rest
        // value.
        value = track.valueAt(time) + (track.addsToRest ? value : 0);
    }
    return result;
}

void Skeleton::draw(DrawList& list, const Transform& toWindow) const
{
    if (rig.joints.empty() || atlas.page->size.x == 0)
        return;
    std::vector<Transform> placed;
    for (const Rig::Pose& pose : poses())
    {
        const Rig::Joint& joint = rig.joints[placed.size()];
        placed.push_back((joint.parent ? placed[*joint.parent] : toWindow) *
                         placement({pose.x, pose.y}, pose.rotation, {pose.scaleX, pose.scaleY}));
        if (!joint.region)
            continue;
        const Vec2 half = joint.region->size() / 2.0f;
        list.push_back({.texture = atlas.page,
                        .shape = placed.back() * onto({-half, half}),
                        .region = {joint.region->min / atlas.page->size, joint.region->max / atlas.page->size},
                        .tint = {255, 255, 255, std::clamp(pose.opacity, 0.0f, 1.0f) * 255}});
    }
}
} // namespace engine

#pragma once

#include "engine/Texture.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
/// The pictures of a character's parts: named regions of one page.
struct Atlas
{
    std::shared_ptr<Texture> page;
    std::map<std::string, Rect> regions; ///< in points, from the page's bottom left

    /// Throws if the file cannot be used.
    static Atlas read(const std::filesystem::path& file);
};

/// A character's bones, parts and animations, as docs/formats.md describes them.
struct Rig
{
    /// Where a bone is on its parent, or a part on its bone.
    struct Pose
    {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1;
    };

    /// Bones come first, each after its parent, then the parts in drawing order.
    struct Joint
    {
        std::optional<std::size_t> parent;
        Pose rest;
        std::optional<Rect> region; ///< only a part has one
    };

    enum class Curve
    {
        Smooth,
        Linear,
        Step
    };

    struct Key
    {
        float time, value;
    };

    struct Track
    {
        std::size_t joint = 0;
        float Pose::*property = nullptr;
        bool addsToRest = false;
        Curve curve = Curve::Smooth;
        std::vector<Key> keys;

        [[nodiscard]] float valueAt(float time) const;
    };

    struct Animation
    {
        float duration = 0;
        std::vector<Track> tracks;
    };

    std::vector<Joint> joints;
    std::map<std::string, Animation, std::less<>> animations;

    /// Throws if the file cannot be used.
    static Rig read(const std::filesystem::path& file, const Atlas& atlas);
};
} // namespace engine

#pragma once

#include "engine/Node.h"
#include "engine/Rig.h"

#include <string_view>

namespace engine
{
/// A character made of separate parts on bones. If its files cannot be used, it draws nothing.
class Skeleton : public Node
{
public:
    enum class Play
    {
        Once,
        Looping
    };

    Skeleton(std::string_view jsonFile, std::string_view atlasFile);

    /// Starts the animation from its beginning. Played once, it keeps its last pose.
    void play(std::string_view name, Play how);

private:
    void draw(DrawList& list, const Transform& toWindow) const override;
    [[nodiscard]] std::vector<Rig::Pose> poses() const;

    Atlas atlas;
    Rig rig;
    const Rig::Animation* animation = nullptr;
    Play mode = Play::Once;
    GameTime started{};
};
} // namespace engine

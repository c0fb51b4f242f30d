#pragma once

#include "engine/Node.h"

#include <string_view>

namespace engine
{
/// A particle effect, as docs/formats.md describes it. It never removes itself.
///
/// A particle's whole flight follows from its number, so nothing is stored or updated between drawn frames.
class ParticleSystem : public Node
{
public:
    /// A number that differs from particle to particle.
    struct Range
    {
        float middle = 0;
        float spread = 0;
    };

    struct Emitter
    {
        std::vector<std::shared_ptr<Texture>> pictures;
        std::vector<Colour> colours;
        float rate = 0, duration = 0, fadeIn = 0, fadeOut = 0;
        Range life, x, y, direction, speed, gravity, drag, size, growth, rotation, spin, opacity;
    };

    /// Null if the file cannot be used.
    static std::unique_ptr<ParticleSystem> load(std::string_view plist);

    explicit ParticleSystem(std::vector<Emitter> parts);

private:
    void draw(DrawList& list, const Transform& toWindow) const override;

    std::vector<Emitter> emitters;
    GameTime born;
    std::uint32_t seed;
};
} // namespace engine

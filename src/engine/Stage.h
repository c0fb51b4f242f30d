#pragma once

#include "engine/Layer.h"

#include <memory>
#include <vector>

namespace engine
{
/// Holds the running scene, which is one layer and all that hangs from it.
class Stage
{
public:
    /// The first scene runs at once. Any other takes over between frames, and the last one asked for wins.
    void present(std::unique_ptr<Layer> scene);

    /// Null until the first scene runs.
    [[nodiscard]] Layer* scene() const { return running.get(); }

    /// Keeps a removed node alive until the frame ends, since the code that removed it may still be using it.
    void discard(std::unique_ptr<Node> node) { discarded.push_back(std::move(node)); }

    void betweenFrames();

    [[nodiscard]] DrawList draw() const;

private:
    std::unique_ptr<Layer> running;
    std::unique_ptr<Layer> next;
    std::vector<std::unique_ptr<Node>> discarded;
};
} // namespace engine

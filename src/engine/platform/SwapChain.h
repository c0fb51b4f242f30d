#pragma once

#include "engine/platform/GpuTexture.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine
{
/// What an off screen display shows in: buffers that are drawn in and shown in turn, as a driver that flips between
/// them gives a window. Each keeps the frame last drawn in it, and the chain tells how many swaps ago it was shown.
class SwapChain
{
public:
    /// With so many buffers, at least one.
    SwapChain(glm::ivec2 size, std::size_t count);

    [[nodiscard]] glm::ivec2 size() const { return pixels; }
    /// Gives every buffer another size, with nothing in it, as a window's resize does.
    void resize(glm::ivec2 size);

    /// The buffer drawn in next.
    [[nodiscard]] Destination back();
    /// How many swaps ago the back buffer was shown: 1 for the last frame, 0 if never.
    [[nodiscard]] int ageOfBack() const { return ages[next]; }
    /// Shows the back buffer, and the next in turn becomes the back buffer.
    void swap();
    /// The buffer shown so many swaps ago, 0 for the last. Throws std::out_of_range as far back as there are buffers.
    [[nodiscard]] Destination shown(std::size_t swapsAgo);

private:
    RenderTarget& buffer(std::size_t index);

    glm::ivec2 pixels;
    /// Made when first drawn in or read, as most displays off screen only render.
    std::vector<std::unique_ptr<RenderTarget>> buffers;
    std::vector<int> ages; ///< of each buffer
    std::size_t next = 0;  ///< the buffer drawn in next
};
} // namespace engine

/*
 * Keeps a ring of off screen buffers with an age for each: swap() moves on from the back buffer,
 * and the first drawing or reading after a resize makes them all at once.
 */
#include "engine/platform/SwapChain.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine
{
SwapChain::SwapChain(glm::ivec2 size, std::size_t count) : pixels(size), ages(count, 0) {}

void SwapChain::resize(glm::ivec2 size)
{
    pixels = size;
    buffers.clear();
    std::ranges::fill(ages, 0);
}

Destination SwapChain::back()
{
    return buffer(next).destination();
}

void SwapChain::swap()
{
    // Zero means never shown, so it must not grow.
    for (int& age : ages)
        age += age > 0 ? 1 : 0;
    ages[next] = 1;
    next = (next + 1) % ages.size();
}

Destination SwapChain::shown(std::size_t swapsAgo)
{
    const std::size_t count = ages.size();
    if (swapsAgo >= count)
        throw std::out_of_range("The window keeps only " + std::to_string(count) + " frames");
    // Adding count first keeps the unsigned sum from wrapping: 0 + 3 - 1 - 0 gives buffer 2.
    return buffer((next + count - 1 - swapsAgo) % count).destination();
}

RenderTarget& SwapChain::buffer(std::size_t index)
{
    if (buffers.empty())
        for (std::size_t i = 0; i < ages.size(); ++i)
            buffers.push_back(std::make_unique<RenderTarget>(pixels));
    return *buffers[index];
}
} // namespace engine

#pragma once

#include "engine/platform/GpuTexture.h"

#include <vector>

namespace engine
{
/// Uploads pictures when they are shown. To keep within its budget it lets go of those that have gone unseen the
/// longest, which are decoded again should they come back.
class TextureStore
{
public:
    static constexpr std::size_t budget = 44'000'000; ///< bytes; only what is on show at once may go beyond it

    TextureStore();

    void startFrame();

    /// Valid until the frame ends.
    GpuTexture& show(const std::shared_ptr<Texture>& picture);

private:
    void makeRoom(std::size_t wanted);

    std::vector<std::weak_ptr<Texture>> held;
    Image decoded; ///< used again and again: fresh memory can take longer to get than a picture takes to decode
    std::uint64_t frame = 0;
};
} // namespace engine

#pragma once

#include "engine/platform/GpuTexture.h"

#include <memory>
#include <span>
#include <vector>

namespace engine
{
class Decoders;

/// Uploads pictures when they are shown. To keep within its budget it lets go of those that have gone unseen the
/// longest, which are decoded again should they come back.
class TextureStore
{
public:
    /// Bytes. Only what is on show at once may go beyond it, and kept or awaited pictures, which count in it but do not
    /// go.
    static constexpr std::size_t budget = 44'000'000;

    TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    void startFrame();

    /// A picture about to be shown for the first time.
    struct Newcomer
    {
        std::shared_ptr<Texture> picture;
        bool shrunk; ///< whether it is drawn at less than half its size, and so needs mipmaps
    };

    /// A picture that showAll() has made ready, as shown in this frame. Valid until the frame ends.
    GpuTexture& show(const std::shared_ptr<Texture>& picture);
    /// Makes ready pictures that are about to be shown, decoding them side by side. A frame that brings several at once
    /// then waits about as long as for the largest, not for them all.
    void showAll(std::span<const Newcomer> pictures);

    /// Of what the pictures on show may take in all. A picture that would pass it is refused, and shows nothing until
    /// enough of the others have gone.
    std::size_t limit = mostBytesOnShow;

private:
    struct Held
    {
        std::weak_ptr<Texture> picture;
        std::shared_ptr<GpuTexture> texture;
    };
    /// A picture that had no room under the limit when it came, with the size that it needs: the one that it was
    /// named with, or the one that its file was found to have as it was decoded.
    struct Refused
    {
        std::weak_ptr<Texture> picture;
        glm::ivec2 pixels;
    };

    void upload(const std::shared_ptr<Texture>& picture, const Prepared& ready);
    std::vector<Refused>::iterator findRefused(const std::shared_ptr<Texture>& picture);
    void refuse(const std::shared_ptr<Texture>& picture, glm::ivec2 pixels);
    void makeRoom(std::size_t wanted);
    [[nodiscard]] std::size_t heldBytes() const;

    std::vector<Held> held;
    /// A backdrop that has just gone with its screen. Filling it again halves the wait for the next screen's.
    std::shared_ptr<GpuTexture> spare;
    /// Each is reported once. They are tried again in each frame that shows them, and show `blank` meanwhile.
    std::vector<Refused> refused;
    std::shared_ptr<GpuTexture> blank; ///< no pixels at all
    std::unique_ptr<Decoders> decoders;
    std::uint64_t frame = 0;
};
} // namespace engine

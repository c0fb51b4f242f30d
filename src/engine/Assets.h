#pragma once

#include "engine/Texture.h"

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace engine
{
/// The asset folder and the texture cache. A file that cannot be used is reported once, and the game goes on.
class Assets
{
public:
    explicit Assets(std::filesystem::path assetFolder) : folder(std::move(assetFolder)) {}
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;
    ~Assets();

    /// Runs `load` on the named file. False if the file is missing or `load` throws. Several threads may attempt at
    /// once.
    bool attempt(std::string_view name, const std::function<void(const std::filesystem::path&)>& load);

    /// Never null: a picture that fails has no size and draws nothing. Any thread may decode it.
    std::shared_ptr<Texture> picture(std::string_view name);

    /// A picture being decoded ahead of the frame that first shows it. That frame takes the pixels, rather than wait
    /// for them, if they are still held then; and whoever holds them keeps the picture in the cache.
    struct Ahead
    {
        std::shared_ptr<Texture> picture;
        std::shared_ptr<std::future<Image>> pixels; ///< null if it was uploaded already
        /// If it was uploaded already, this keeps it so: a picture not on show could otherwise be let go of to make
        /// room just before the screen shows it again.
        std::shared_ptr<const void> staysUploaded;
    };
    /// Starts decoding a picture on a thread of its own, for a screen that is about to show it. While what it decoded
    /// is held and not yet taken, this and heldAhead() give it, and it is not decoded ahead again.
    Ahead decodeAhead(std::string_view name);
    /// What is held of a picture being decoded ahead; `pixels` is null if nothing is.
    Ahead heldAhead(std::string_view name);

    /// Empties the texture cache of every picture that nothing uses and that is not kept.
    void releaseUnusedPictures();

    [[nodiscard]] const std::set<std::string, std::less<>>& failed() const { return failures; }

private:
    /// Gives `into` what was decoded ahead of this picture and is still held, if it takes no more than `mostBytes`.
    bool takeDecodedAhead(std::string_view name, Image& into, std::size_t mostBytes);

    std::filesystem::path folder;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> pictures;
    std::set<std::string, std::less<>> failures;
    std::mutex failing; ///< guards `failures`
    /// Last, so that what is still being decoded ahead finishes while the rest is there.
    std::map<std::string, std::weak_ptr<std::future<Image>>, std::less<>> decodingAhead;
    std::mutex takingAhead; ///< guards `decodingAhead`
};
} // namespace engine

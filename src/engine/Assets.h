#pragma once

#include "engine/Texture.h"

#include <filesystem>
#include <functional>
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

    /// Runs `load` on the named file. False if the file is missing or `load` throws. Several threads may attempt at
    /// once.
    bool attempt(std::string_view name, const std::function<void(const std::filesystem::path&)>& load);

    /// Never null: a picture that fails has no size and draws nothing. Any thread may decode it.
    std::shared_ptr<Texture> picture(std::string_view name);

    /// Empties the texture cache of every picture that nothing uses and that is not kept.
    void releaseUnusedPictures();

    [[nodiscard]] const std::set<std::string, std::less<>>& failed() const { return failures; }

private:
    std::filesystem::path folder;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> pictures;
    std::set<std::string, std::less<>> failures;
    std::mutex failing; ///< guards `failures`
};
} // namespace engine

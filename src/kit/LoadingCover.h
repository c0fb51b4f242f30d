#pragma once

#include "kit/GameScreen.h"

#include "engine/Assets.h"

#include <string_view>
#include <vector>

struct CoverStyle
{
    Seconds time = 5s;
    bool wobbles = true;
    /// Large pictures that come in as the cover lifts, which it decodes just before.
    std::vector<std::string_view> bringsIn;
};

/// The game's name over the whole screen, while a dish sets out its next stage beneath.
class LoadingCover
{
public:
    LoadingCover(GameScreen& owner, int z);

    /// Starts decoding the cover's pictures, for a cover soon to come up: five dishes open with it, and several show it
    /// again between stages. Their first frames take what was decoded while it is held.
    static std::vector<engine::Assets::Ahead> decodeAhead();
    /// Decodes the pictures ahead for the next time that this cover is shown, and holds them.
    void prepare() { ahead = decodeAhead(); }

    /// Locks touch and leaves it locked: `next`, which runs as the cover lifts, decides when the player may go on.
    void show(Callback next, const CoverStyle& style = {});

    void bringToFront() const { both.setZ(coverBackdrop.z()); }

private:
    GameScreen& screen;
    Sprite& coverBackdrop;
    Sprite& coverTitle;
    Group both{coverBackdrop, coverTitle};
    std::vector<engine::Assets::Ahead> ahead;
};

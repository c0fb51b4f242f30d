#pragma once

#include "kit/GameScreen.h"

struct CoverStyle
{
    Seconds time = 5s;
    bool wobbles = true;
};

/// The game's name over the whole screen, while a dish sets out its next stage beneath.
class LoadingCover
{
public:
    LoadingCover(GameScreen& owner, int z);

    /// Locks touch and leaves it locked: `next`, which runs as the cover lifts, decides when the player may go on.
    void show(Callback next, const CoverStyle& style = {});

    void bringToFront() const { both.setZ(coverBackdrop.z()); }

private:
    GameScreen& screen;
    Sprite& coverBackdrop;
    Sprite& coverTitle;
    Group both{coverBackdrop, coverTitle};
};

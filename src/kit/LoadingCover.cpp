#include "kit/LoadingCover.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace
{
constexpr const char* backdropPicture = "Lodding.png";
constexpr const char* titlePicture = "Spalsh_Title.png";
} // namespace

LoadingCover::LoadingCover(GameScreen& owner, int z) :
    screen(owner),
    coverBackdrop(screen.addBackdrop(backdropPicture, z)),
    coverTitle(screen.add({.picture = titlePicture, .at = screen.at(568, 320), .z = z}))
{
    both.hide();
}

std::vector<engine::Assets::Ahead> LoadingCover::decodeAhead()
{
    engine::Assets& assets = engine::runtime().assets;
    return {assets.decodeAhead(backdropPicture), assets.decodeAhead(titlePicture)};
}

void LoadingCover::show(Callback next, const CoverStyle& style)
{
    screen.TouchEnable(false);
    if (ahead.empty()) // then it takes over what the screen before decoded, if anything
        for (const char* picture : {backdropPicture, titlePicture})
            ahead.push_back(engine::runtime().assets.heldAhead(picture));
    both.stopAnimations();
    both.show();

    // The title is a speck at first, yet takes as long to load as the backdrop. Starting it a frame late lets the tap
    // on a dish be answered in half the time.
    coverTitle.setScale(0);
    coverTitle.animate().then([this, wobbles = style.wobbles] {
        if (wobbles)
            coverTitle.animate().scaleTo(screen.fit(1, 0.95), 0.7s).scaleTo(screen.fit(0.95, 1), 0.7s).forever();
        else
            coverTitle.animate().scaleTo(screen.fit(), 1s);
    });

    const auto lifted = [this] {
        coverTitle.stopAnimations();
        ahead.clear(); // so that its pictures may make room until the cover is prepared again
    };
    const Seconds beforeLifting = std::min(style.time, Seconds(0.5s));
    both.animate()
        .wait(style.time - beforeLifting)
        .then([this, pictures = style.bringsIn] {
            for (const std::string_view picture : pictures)
                screen.decodeAhead({picture});
        })
        .wait(beforeLifting)
        .hide()
        .then(lifted, std::move(next));
}

#include "kit/LoadingCover.h"

LoadingCover::LoadingCover(GameScreen& owner, int z) :
    screen(owner),
    coverBackdrop(screen.addBackdrop("Lodding.png", z)),
    coverTitle(screen.add({.picture = "Spalsh_Title.png", .at = screen.at(568, 320), .z = z}))
{
    both.hide();
}

void LoadingCover::show(Callback next, const CoverStyle& style)
{
    screen.TouchEnable(false);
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

    both.animate().wait(style.time).hide().then([this] { coverTitle.stopAnimations(); }, std::move(next));
}

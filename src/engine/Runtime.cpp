/*
 * Keeps the one living Runtime where runtime() finds it, and drives its frames. A frame swaps in a
 * waiting scene, gives it the input, then splits the elapsed time into ticks.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace engine
{
namespace
{
Runtime* living = nullptr;
}

Runtime& runtime()
{
    return *living;
}

Runtime::Registration::Registration(Runtime& self)
{
    if (living)
        throw std::logic_error("only one Runtime can exist at a time");
    // The throw above skips the destructor, so the first Runtime stays registered.
    living = &self;
}

Runtime::Registration::~Registration()
{
    living = nullptr;
}

Runtime::Runtime(Options options) :
    generator(options.seed),
    windowSize(options.windowSize),
    assets(std::move(options.assetFolder)),
    settings(std::move(options.settingsFile)),
    audio(assets, std::move(options.audioDevice))
{
}

void Runtime::runFrame(GameTime elapsed)
{
    if (!looping || quitting)
        return;
    stage.betweenFrames();
    if (Layer* scene = stage.scene())
        input.deliverTo(*scene);
    // The body runs at least once, so a frame with no time elapsed still advances the animator by
    // zero.
    do
    {
        const GameTime tick = std::min(elapsed, interval);
        elapsed -= tick;
        clock += tick;
        animator.advance(tick);
        stage.betweenFrames();
    } while (elapsed > GameTime::zero());
}

void Runtime::stopLoop()
{
    looping = false;
    audio.setSuspended(true);
}

void Runtime::startLoop()
{
    looping = true;
    audio.setSuspended(false);
}
} // namespace engine

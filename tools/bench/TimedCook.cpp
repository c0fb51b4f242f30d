#include "TimedCook.h"

#include "support/Camera.h"

#include <utility>

namespace bench
{
namespace
{
template <typename Work>
Milliseconds timed(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}
} // namespace

TimedCook::TimedCook(engine::Vec2 window, Floor floor) : Cook(window), timesFloor(floor == Floor::Timed)
{
    // Frames are presented to a window of the game's size. A canvas takes the size that it is shown at, so in any
    // other it would be painted afresh at each of the two sizes, every frame.
    support::camera().resize(window);
}

Timings TimedCook::takeTimings()
{
    return std::exchange(timings, {});
}

void TimedCook::runFrame()
{
    const Milliseconds logic = timed([this] { Cook::runFrame(); });
    // The memory is measured as it always was, with whole frames alone.
    const Milliseconds changes =
        timesFloor ? timed([this] { support::camera().present(frame(), window()); }) : Milliseconds{};
    const Milliseconds whole = timed([this] { support::camera().render(frame(), window()); });
    if (screen() == "LoadingScreen" || screen() == "MainMenu" || screen() == "ChooseBunch")
        return;
    timings.played.push_back(logic + changes);
    timings.frames.push_back(logic + whole);
    timings.logic += logic;

    // The machine's load comes and goes, so the floor is sampled all through the dish.
    constexpr std::size_t framesBetweenFloors = 200;
    if (timesFloor && timings.frames.size() % framesBetweenFloors == 0)
        timeFloor();
}

void TimedCook::timeFloor()
{
    // The dish's own kitchen, which is already loaded: a picture of the bench's would push the dish's pictures out.
    const engine::DrawList bareKitchen{
        {.texture = engine::runtime().assets.picture("BG_PLayarea.png"), .shape = engine::onto({{}, window()})}};
    const auto draw = [&] { support::camera().render(bareKitchen, window()); };
    draw(); // with cold caches the floor would be too easy to stay near
    for (int sample = 0; sample < 8; ++sample)
        timings.floors.push_back(timed(draw));
}
} // namespace bench

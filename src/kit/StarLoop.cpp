/*
 * Keeps two sets of stars twinkling in turn: each StarAnimation method starts its set and
 * schedules the other, so one call to StarAnimation_1 keeps the loop going.
 */
#include "kit/StarLoop.h"

namespace
{
constexpr StarLoop::Star firstSet[] = {
    {{30, 875}, 0s}, {{274, 1117}, 0s}, {{503, 530}, 0.3s}, {{296, 282}, 0.2s}, {{50, 620}, 0.5s}};
constexpr StarLoop::Star secondSet[] = {
    {{603, 661}, 0.2s}, {{228, 60}, 0.8s}, {{600, 870}, 0.4s}, {{570, 150}, 0.7s}, {{987, 128}, 0.5s}};
} // namespace

void StarLoop::StarAnimation_1()
{
    twinkle(firstSet);
    screen.scheduleOnce(1s, [this] { StarAnimation_2(); });
}

void StarLoop::StarAnimation_2()
{
    twinkle(secondSet);
    screen.scheduleOnce(1s, [this] { StarAnimation_1(); });
}

void StarLoop::twinkle(std::span<const Star> stars) const
{
    for (const auto& [point, delay] : stars)
    {
        Sprite& star = screen.add({.picture = "Star_2.png", .at = place(point), .scale = 0, .z = z, .opacity = 200});
        // A star lasts its delay plus 1.4 seconds, at most 2.2, so the sets overlap and each star
        // removes itself.
        star.animate().wait(delay).scaleTo(screen.fit(), 0.7s).with().rotateBy(180, 0.7s).scaleTo(0, 0.7s).remove();
    }
}

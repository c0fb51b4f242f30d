/*
 * Plays a dish by random touches until its ending shows. Each choice draws on the one seeded
 * generator, so adding, dropping or reordering a draw changes the whole game that a seed gives.
 * deadEnds() repeats this over seeds and window sizes and gathers the failures.
 */
#include "support/Toddler.h"

#include <glm/common.hpp>

#include <algorithm>

namespace support
{
Vec2 Toddler::somethingShown()
{
    const std::vector<SpriteView> views = seen();
    // Cut to the window: a box from x = -100 to 50 yields points from 0 to 50.
    const Rect box = engine::intersection(views[whim() % views.size()].box, {{0, 0}, window()});
    return {between(box.min.x, box.max.x), between(box.min.y, box.max.y)};
}

bool Toddler::leavesDish(Vec2 point) const
{
    // A point on both buttons counts as settings, and is allowed.
    return sees("BT_Back.png") && boxOf("BT_Back.png").contains(point) && !boxOf("BT_setting.png").contains(point);
}

void Toddler::fiddle()
{
    const float mood = between(0, 1);
    const Vec2 point = somethingShown();
    if (mood < 0.1f || leavesDish(point))
        wait(Seconds(between(0.02f, 1)));
    else if (mood < 0.2f)
        scribble(point);
    else
        tapAt(point);
}

void Toddler::scribble(Vec2 start)
{
    down(start);
    for (auto strokes = 1 + whim() % 5; strokes > 0; --strokes)
    {
        const Vec2 end = somethingShown();
        const auto moves = 2 + whim() % 20;
        // With four moves, the start weighs 3/4, 1/2, 1/4 and 0, so the last lands exactly on the
        // end.
        for (auto i = moves; i > 0; --i)
            move(glm::mix(end, start, static_cast<float>(i - 1) / static_cast<float>(moves)));
        start = end;
    }
    up();
}

void Toddler::finish(const Dish& dish)
{
    choose(dish);
    while (!sees(dish.ending))
    {
        // Two hours of game time, not of the clock on the wall.
        if (time() > 2h || !step())
            giveUp("fiddling");
        fiddle();
        takeSounds();
    }
    if (!missing().empty())
        giveUp("finding " + missing().front());
}

std::vector<std::string> deadEnds(const Dish& dish)
{
    const char* asked = std::getenv("JOLLY_SEEDS");
    const auto seeds = static_cast<std::uint32_t>(asked ? std::stoul(asked) : windowSizes.size());
    std::vector<std::string> found;
    for (std::uint32_t seed = 1; seed <= seeds; ++seed)
    {
        try
        {
            // Seeds 1 to 6 take sizes 1 to 5 and then 0, so the default covers each once.
            Toddler(windowSizes.at(seed % windowSizes.size()), seed).finish(dish);
        }
        catch (const std::runtime_error& error)
        {
            found.push_back("seed " + std::to_string(seed) + " " + error.what());
        }
    }
    return found;
}
} // namespace support

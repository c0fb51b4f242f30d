#include "engine/Allocator.h"
#include "support/Camera.h"
#include "support/Testing.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

using namespace support;

namespace
{
double residentMegabytes()
{
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// At half the size, which takes the same pictures and a quarter of the time.
void draw(const Player& player)
{
    engine::DrawList quads = player.frame();
    for (engine::Quad& quad : quads)
        quad.shape = engine::placement({0, 0}, 0, Vec2(0.5f)) * quad.shape;
    camera().render(quads, player.window() / 2.0f);
}

/// Plays a dish to its end, drawing a frame of each step that it notices, and comes back to the chooser.
void visit(Toddler& toddler, const Dish& dish)
{
    toddler.choose(dish);
    const Seconds start = toddler.time();
    for (std::set<std::optional<int>> drawn; !toddler.sees(dish.ending) && toddler.time() - start < 2h;
         toddler.fiddle())
        if (drawn.insert(toddler.step()).second)
            draw(toddler);
    draw(toddler);
    EXPECT_TRUE(toddler.sees(dish.ending)) << dish.name;
    toddler.back();
}

/// A dish's pictures outlive it by one screen, and differ from play to play, so memory is compared on the title screen.
void returnToTitle(Toddler& toddler)
{
    toddler.back();
    toddler.waitFor("Play_BT.png");
    draw(toddler);
}
} // namespace

TEST(Memory, IsNoLargerAfterAHundredDishesThanOnceSettled)
{
    engine::keepPicturesOffTheHeap(); // as the game does, first of all
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // With threads, software OpenGL holds on to up to 40 MB of freed pictures, depending on how busy the machine is.
    setenv("LP_NUM_THREADS", "0", 1);
    camera(); // the display must outlive the game
    Toddler toddler({1280, 720}, 1, engine::openSpeakers());

    std::map<std::size_t, double> after;
    for (std::size_t visits = 0; visits < 100;)
    {
        for (const Dish& dish : dishes::all)
            visit(toddler, dish);
        returnToTitle(toddler);
        visits += dishes::all.size();
        after[visits] = residentMegabytes();
        std::cout << "after " << visits << " visits: " << after[visits] << " MB" << std::endl;
    }
    // The texture store fills over the first rounds, as fast as the toddler's play happens to bring new pictures, and
    // then holds its size: 172 MB after 20 visits and 184 MB after 30 in one run, and 181 to 184 MB from there on.
    // Memory that leaks grows on, past the fuller of those two rounds.
    const double settled = std::max(after.at(20), after.at(30));
    EXPECT_LT(after.at(100), settled * 1.05);
    EXPECT_THAT(toddler.missing(), IsEmpty());
}

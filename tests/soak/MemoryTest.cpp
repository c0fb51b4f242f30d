#include "support/Camera.h"
#include "support/Testing.h"

#include <unistd.h>

#include <fstream>
#include <iostream>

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

/// Plays a dish to its end, drawing a frame now and then, and comes back to the chooser.
void visit(Toddler& toddler, const Dish& dish)
{
    toddler.choose(dish);
    const Seconds start = toddler.time();
    for (Seconds drawn{}; !toddler.sees(dish.ending) && toddler.time() - start < 2h; toddler.fiddle())
    {
        if (toddler.time() - drawn < 20s)
            continue;
        camera().render(toddler.frame(), toddler.window());
        drawn = toddler.time();
    }
    EXPECT_TRUE(toddler.sees(dish.ending)) << dish.name;
    toddler.back();
}

/// A dish's pictures outlive it by one screen, and differ from play to play, so memory is compared on the title screen.
void returnToTitle(Toddler& toddler)
{
    toddler.back();
    toddler.waitFor("Play_BT.png");
    camera().render(toddler.frame(), toddler.window());
}
} // namespace

TEST(Memory, IsNoLargerAfterAHundredDishesThanAfterTwenty)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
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
    EXPECT_LT(after.at(100), after.at(20) * 1.05);
    EXPECT_THAT(toddler.missing(), IsEmpty());
}

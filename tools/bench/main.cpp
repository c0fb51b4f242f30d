// Plays the dishes, draws every frame with software OpenGL, and prints how the game does. See docs/testing.md.

#include "Recipes.h"
#include "TimedCook.h"
#include "engine/Allocator.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <span>

namespace
{
using namespace bench;

constexpr const char* usage = "usage: bench speed|memory [DISH...]";

namespace limit
{
// Multiples of the median floor: if the bare kitchen takes 2 ms, the median frame may take 5 ms.
constexpr double medianFrame = 2.5; // floors
constexpr double slowFrame = 5;     // floors
constexpr double firstFrame = 8;    // floors
constexpr double longestFrame = 8;  // floors, stage changes included
constexpr double logic = 2;         // per cent of the floor
constexpr double memory = 200;      // megabytes
} // namespace limit

// Takes a copy to sort, because the caller still needs the first frame at the front. Of 500 times,
// rank 99 picks index 495. An empty list makes at() throw, as does rank 100.
Milliseconds percentile(std::vector<Milliseconds> times, std::size_t rank)
{
    std::ranges::sort(times);
    return times.at(times.size() * rank / 100);
}

double peakMegabytes()
{
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    // Linux counts ru_maxrss in units of 1024 bytes, so 195,313 of them make 200 megabytes. It is
    // a high-water mark that never falls: a dish's figure includes the peaks of those before it.
    return static_cast<double>(used.ru_maxrss) * 1024 / 1e6;
}

void printFigure(double figure, const char* unit, double most)
{
    // OVER only marks the figure; the exit status stays 0. With a one-letter unit the cell is 15
    // wide, as in the heading.
    std::printf("%9.2f%s %-4s", figure, unit, figure > most ? "OVER" : "");
}

Timings play(TimedCook& cook, const Recipe& recipe)
{
    recipe.make(cook);
    // Leaves the finished dish, so that the next recipe can set out from the chooser.
    cook.back();
    return cook.takeTimings();
}

void measureSpeed(const std::vector<Recipe>& chosen)
{
    std::printf(
        "At 1920x1080, against a floor of only the kitchen background. As played: what changed, presented to a "
        "window.\nWhole: every frame drawn whole, as after a resize.\n%-12s%7s%10s%15s%15s%15s%15s%15s%15s%15s\n",
        "dish", "frames", "floor ms", "played median", "played 99th", "first frame", "longest", "whole median",
        "whole 99th", "logic");
    TimedCook cook({1920, 1080}, TimedCook::Floor::Timed);
    for (const Recipe& recipe : chosen)
    {
        // Bound by position, so the names must follow the order of the members of Timings.
        const auto [played, frames, floors, logic] = play(cook, recipe);
        // Floors are sampled once every 200 frames, eight at a time. A dish of 450 frames has 16,
        // and one of fewer than 200 has none, at which percentile() throws.
        const Milliseconds floor = percentile(floors, 50);
        std::printf("%-12s%7zu%10.2f", recipe.dish.name, frames.size(), floor.count());
        printFigure(percentile(played, 50) / floor, "x", limit::medianFrame);
        printFigure(percentile(played, 99) / floor, "x", limit::slowFrame);
        printFigure(played.front() / floor, "x", limit::firstFrame);
        printFigure(std::ranges::max(played) / floor, "x", limit::longestFrame);
        printFigure(percentile(frames, 50) / floor, "x", limit::medianFrame);
        printFigure(percentile(frames, 99) / floor, "x", limit::slowFrame);
        // The mean, not the median: 20 ms of logic over 1000 frames is 0.02 ms each, or 1% of a 2
        // ms floor.
        printFigure(logic / frames.size() / floor * 100, "%", limit::logic);
        // Flushes, so each row appears as soon as its dish is done.
        std::cout << std::endl;
    }
    std::printf("%-29s%9.2fx%14.2fx%14.2fx%14.2fx%14.2fx%14.2fx%14.2f%%\n\n", "limit", limit::medianFrame,
                limit::slowFrame, limit::firstFrame, limit::longestFrame, limit::medianFrame, limit::slowFrame,
                limit::logic);
}

void measureMemory(const std::vector<Recipe>& chosen)
{
    std::printf("At 1280x720, peak resident memory by the end of each dish\n");
    // The floor is skipped because its extra drawing would count towards the peak.
    TimedCook cook({1280, 720}, TimedCook::Floor::Skipped);
    for (const Recipe& recipe : chosen)
    {
        play(cook, recipe);
        std::printf("%-12s", recipe.dish.name);
        printFigure(peakMegabytes(), " MB", limit::memory);
        std::cout << std::endl;
    }
    std::printf("%-12s%9.2f MB\n", "limit", limit::memory);
}

// No names means all dishes. Otherwise the order given is kept, and a dish named twice is played
// twice.
std::vector<Recipe> recipesNamed(std::span<const std::string_view> names)
{
    if (names.empty())
        return {recipes.begin(), recipes.end()};
    std::vector<Recipe> named;
    for (const std::string_view name : names)
    {
        // Comparing with a string_view compares the text, not the pointers.
        const auto* recipe = std::ranges::find(recipes, name, [](const Recipe& each) { return each.dish.name; });
        if (recipe == recipes.end())
            throw std::runtime_error("there is no dish called " + std::string(name));
        named.push_back(*recipe);
    }
    return named;
}

void run(const std::vector<std::string_view>& arguments)
{
    if (arguments.empty() || (arguments[0] != "speed" && arguments[0] != "memory"))
        throw std::runtime_error(usage);
    // Must come before the first TimedCook, whose constructor already uses the camera. It replaces
    // any value set by the caller.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const auto measure = arguments[0] == "speed" ? measureSpeed : measureMemory;
    measure(recipesNamed(std::span(arguments).subspan(1)));
}
} // namespace

int main(int argc, char** argv)
{
    engine::keepPicturesOffTheHeap(); // as the game does, or the memory measured would not be the game's
    try
    {
        // Without arguments the range is empty, and run() answers with the usage.
        run({argv + 1, argv + argc});
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "bench: " << error.what() << '\n';
        // Wrong usage, an unknown dish and a cook who gave up all end here, and the remaining
        // dishes are not played.
        return 2;
    }
}

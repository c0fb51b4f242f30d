/*
 * Sends random events to the game in each window size, one Roamer after another until the window's
 * share is used up, and checks that nothing was missing and some dish was reached.
 */
#include "support/Roamer.h"
#include "support/Testing.h"

#include <iostream>

using namespace support;

namespace
{
using WholeGame = testing::TestWithParam<Vec2>;

/// This window's share of all the events, which JOLLY_EVENTS may raise.
int eventsToSend()
{
    const char* asked = std::getenv("JOLLY_EVENTS");
    const int windows = windowSizes.size();
    // Rounds up, so that the windows together send at least what was asked: 30'000 over 7 windows
    // would be 30'006 / 7 = 4286 each.
    return ((asked ? std::stoi(asked) : 30'000) + windows - 1) / windows;
}
} // namespace

TEST_P(WholeGame, SurvivesRandomEvents)
{
    const int events = eventsToSend();
    Travels travels;
    // The seeds count up from the window's width, so they are the same in every run.
    for (auto seed = static_cast<std::uint32_t>(GetParam().x); travels.events < events; ++seed)
    {
        Roamer roamer(GetParam(), seed, travels);
        while (travels.events < events && !roamer.hasQuit())
            roamer.roam();
        EXPECT_THAT(roamer.missing(), IsEmpty()) << "seed " << seed;
    }

    for (const auto& [screen, visits] : travels.visits)
        std::cout << screen << ": " << visits << " visits, " << travels.endings[screen] << " endings\n";
    EXPECT_THAT(travels.visits, Contains(testing::Key(testing::AnyOfArray(dishScreens))));
}

RUN_ON_EVERY_WINDOW(WholeGame);

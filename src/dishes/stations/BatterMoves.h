#pragma once

#include "kit/HintHand.h"

#include <initializer_list>

/// The numbers with which a dish drives the BatterStation. Points are design points.
namespace batter
{
/// Where an ingredient waits unseen, and where it stands to be tapped.
struct Side
{
    Vec2 away;
    Vec2 stand;
};

constexpr Side left{{-185, 280}, {185, 280}};
constexpr Side right{{1385, 280}, {1000, 280}};

constexpr Hint pointLeft{{95, 280}, {35, 280}, 0.6s};
constexpr Hint pointRight{{885, 280}, {825, 280}, 0.6s};

/// When one step has played, the dish awaits another (or the same), and the hand shows how.
struct Prompt
{
    int played;
    int awaited;
    Hint hint;
};

/// How a container is held over the bowl.
struct Tilt
{
    Vec2 over;
    float angle;
    std::string_view picture{}; ///< where it has another for pouring
};

/// A powder that comes from the right.
struct Shake
{
    Tilt tilt;
    std::string_view plist;
    Vec2 lip;
    float size = 0.8f; ///< of the heap
    Seconds stop = 3.15s;
};

constexpr Shake sugarShake{{{631, 423}, -105}, "Sugger.plist", {573, 403}};
constexpr Shake saltShake{{{350, 433}, 105}, "salt.plist", {430, 421}};

/// A liquid. Its times count from the tap.
struct Pour
{
    Tilt tilt;
    float size = 1; ///< of the pool
    Seconds start = 0.65s;
    Seconds growFor = 2.5s;
    Seconds firstSplash = 0.45s;
    Seconds secondSplash = 1.65s;
    Seconds stop = 3.65s;
};

/// A stretch of mixing, in which two pictures take turns.
struct Swirl
{
    std::string_view first;
    std::string_view second;
    int turns = 2;
};

[[nodiscard]] std::vector<std::string> swirls(std::initializer_list<Swirl> stretches);
} // namespace batter

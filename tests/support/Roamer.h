#pragma once

#include "support/Toddler.h"

#include <deque>
#include <map>

namespace support
{
/// Where roamers have been.
struct Travels
{
    int events = 0;
    std::map<std::string, int> visits;  ///< by screen
    std::map<std::string, int> endings; ///< by screen
};

/// A toddler with the run of the whole game. It also touches outside the window, minimises it, and leaves a screen by
/// the back key or the menu whenever it is bored, even in the middle of a stroke.
class Roamer : public Toddler
{
public:
    Roamer(Vec2 window, std::uint32_t seed, Travels& diary) : Toddler(window, seed), travels(diary) {}

    /// Sends one event, after a pause now and then. A few of the frames are drawn.
    void roam();

private:
    bool oneIn(unsigned times) { return whim() % times == 0; }
    [[nodiscard]] bool isBored() const { return patience <= 0; }
    void noticeScreen();
    void pause();
    void press();
    void stroke();
    void toggleWindow();
    Vec2 somewhere();

    Travels& travels;
    std::string visiting;
    int patience = 0; ///< in events
    bool hasSeenEnding = false;
    bool minimised = false;
    bool pressing = false;
    std::deque<Vec2> wayLeft; ///< of the present scribble
};
} // namespace support

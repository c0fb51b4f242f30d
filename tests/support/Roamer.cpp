#include "support/Roamer.h"

#include "support/Camera.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace support
{
namespace
{
constexpr int longestStay = 15'000; // events: enough to finish most dishes
}

void Roamer::roam()
{
    noticeScreen();
    pause();

    if (oneIn(minimised ? 4 : 500))
        toggleWindow();
    else if (isBored() && oneIn(40))
        back();
    else if (pressing)
        stroke();
    else
        press();
    ++travels.events;
    --patience;

    if (oneIn(400))
        camera().render(frame(), window());
    takeSounds();
}

void Roamer::noticeScreen()
{
    if (screen() != visiting)
    {
        visiting = screen();
        ++travels.visits[visiting];
        hasSeenEnding = false;
        // Short stays are the commonest, and leave a screen in the middle of whatever it is doing.
        patience = oneIn(4) ? longestStay : static_cast<int>(std::pow(longestStay, between(0, 1)));
    }
    const auto isEnding = [](const SpriteView& view) {
        return std::ranges::count(dishes::all, view.picture, &Dish::ending) > 0;
    };
    if (!hasSeenEnding && oneIn(10) && std::ranges::any_of(seen(), isEnding))
    {
        hasSeenEnding = true;
        ++travels.endings[visiting];
        patience = static_cast<int>(between(0, 600));
    }
}

void Roamer::pause()
{
    if (oneIn(50))
        wait(Seconds(between(0.02f, 2)));
    // Most events would otherwise be spent on a locked screen. Some still are, and a bored roamer never waits for long.
    if (!isBored() && oneIn(3))
        for (int frames = 0; frames < 300 && !canTouch(); ++frames)
            runFrame();
}

Vec2 Roamer::somewhere()
{
    return oneIn(50) ? Vec2(between(-1, 2), between(-1, 2)) * window() : somethingShown();
}

void Roamer::press()
{
    Vec2 point = somewhere();
    while (!isBored() && leavesDish(point))
        point = somewhere();
    if (isBored() && oneIn(2) && sees("BT_Back.png"))
        point = boxOf("BT_Back.png").centre(); // the first tap there opens the menu

    pressing = true;
    down(point);
    for (auto strokes = oneIn(8) ? 1 + whim() % 5 : 0; strokes > 0; --strokes)
    {
        const Vec2 end = somewhere();
        const auto moves = 2 + whim() % 20;
        for (auto i = moves; i > 0; --i)
            wayLeft.push_back(glm::mix(end, point, static_cast<float>(i - 1) / static_cast<float>(moves)));
        point = end;
    }
}

void Roamer::stroke()
{
    if (wayLeft.empty())
    {
        pressing = false;
        return up();
    }
    move(wayLeft.front());
    wayLeft.pop_front();
}

/// Events that come while the window is minimised all arrive in one frame.
void Roamer::toggleWindow()
{
    minimised = !minimised;
    minimised ? application().enterBackground() : application().enterForeground();
}
} // namespace support

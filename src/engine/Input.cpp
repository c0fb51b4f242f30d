/*
 * Queues touches and keys as they happen and replays them to a layer in the same order. Moves
 * count only while a finger is down, and a lift ends the touch at its last known point.
 */
#include "engine/Input.h"

#include <utility>

namespace engine
{
void Input::press(Vec2 point)
{
    finger = point;
    events.emplace_back(Touch{Phase::Began, point});
}

void Input::move(Vec2 point)
{
    if (!finger || *finger == point)
        return;
    finger = point;
    // Only the newest move stays queued: going from A through B to C delivers one move, to C.
    std::erase_if(events, [](const auto& event) {
        const Touch* touch = std::get_if<Touch>(&event);
        return touch && touch->phase == Phase::Moved;
    });
    events.emplace_back(Touch{Phase::Moved, point});
}

void Input::lift()
{
    if (finger)
        events.emplace_back(Touch{Phase::Ended, *finger});
    finger.reset();
}

void Input::deliverTo(Layer& layer)
{
    for (const auto& event : std::exchange(events, {}))
    {
        const Touch* touch = std::get_if<Touch>(&event);
        if (!touch)
        {
            layer.onKeyReleased(std::get<Key>(event));
            continue;
        }
        // The point is noted even if the layer then refuses the touch, so the next move is
        // compared with the latest place. Going out and back within one delivery gives no move.
        const bool wentSomewhere = std::exchange(lastPoint, touch->point) != touch->point;
        if (!layer.acceptsTouch())
            continue;
        if (touch->phase == Phase::Began)
            layer.onTouchesBegan(touch->point);
        else if (touch->phase == Phase::Moved && wentSomewhere)
            layer.onTouchesMoved(touch->point);
        else if (touch->phase == Phase::Ended)
            layer.onTouchesEnded(touch->point);
    }
}
} // namespace engine

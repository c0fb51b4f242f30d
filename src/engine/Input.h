#pragma once

#include "engine/Layer.h"

#include <optional>
#include <variant>
#include <vector>

namespace engine
{
/// Collects what the finger and the keys do and hands it over once a frame.
///
/// Stirring and rolling count moves, so a fast mouse must not count more than a finger: a frame delivers one at most.
class Input
{
public:
    void press(Vec2 point);
    void move(Vec2 point);
    void lift();
    void releaseKey(Key key) { events.emplace_back(key); }

    void deliverTo(Layer& layer);

private:
    enum class Phase
    {
        Began,
        Moved,
        Ended
    };

    struct Touch
    {
        Phase phase;
        Vec2 point;
    };

    std::vector<std::variant<Touch, Key>> events;
    std::optional<Vec2> finger;
    Vec2 lastPoint{}; ///< of the last touch handed over or dropped
};
} // namespace engine

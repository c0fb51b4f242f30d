#pragma once

#include "engine/Timeline.h"

#include <memory>
#include <vector>

namespace engine
{
/// Plays every timeline, always in the order in which they were started.
class Animator
{
public:
    /// A node's animations and its schedules are stopped separately.
    enum class Kind
    {
        Animation,
        Schedule
    };

    Timeline& start(std::vector<Node*> nodes, Kind kind = Kind::Animation);

    /// A timeline that moves several nodes goes on with the others.
    void stop(const Node& node, Kind kind);

    void advance(GameTime time);

private:
    struct Entry
    {
        std::unique_ptr<Timeline> timeline;
        Kind kind;
    };

    std::vector<Entry> entries;
};
} // namespace engine

#include "engine/Animator.h"

namespace engine
{
Timeline& Animator::start(std::vector<Node*> nodes, Kind kind)
{
    entries.push_back({std::make_unique<Timeline>(std::move(nodes)), kind});
    return *entries.back().timeline;
}

void Animator::stop(const Node& node, Kind kind)
{
    for (const Entry& entry : entries)
        if (entry.kind == kind)
            entry.timeline->letGoOf(node);
}

void Animator::advance(GameTime time)
{
    // Call-backs append to the list as it is walked; what they start waits for the next tick.
    const std::size_t started = entries.size();
    for (std::size_t i = 0; i < started; ++i)
        entries[i].timeline->advance(time);
    std::erase_if(entries, [](const Entry& entry) { return entry.timeline->isOver(); });
}
} // namespace engine

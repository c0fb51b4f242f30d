#include "engine/Stage.h"

namespace engine
{
void Stage::present(std::unique_ptr<Layer> scene)
{
    // The scene that loses may be the very one that is asking.
    if (next)
    {
        next->remove();
        discard(std::move(next));
    }
    (running ? next : running) = std::move(scene);
}

void Stage::betweenFrames()
{
    discarded.clear();
    if (next)
        running = std::move(next);
}

DrawList Stage::draw() const
{
    DrawList list;
    if (running)
        running->drawTree(list);
    return list;
}
} // namespace engine

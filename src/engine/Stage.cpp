#include "engine/Stage.h"

namespace engine
{
void Stage::present(std::unique_ptr<Layer> scene)
{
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

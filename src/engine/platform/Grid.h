#pragma once

#include "engine/Geometry.h"

#include <glm/common.hpp>

#include <cmath>
#include <utility>
#include <vector>

namespace engine
{
/// An area cut into square cells from its bottom left, with a value in each.
template <typename Value, int CellSize>
class Grid
{
public:
    /// The cells from `first` up to, but without, `end`.
    struct Span
    {
        glm::ivec2 first;
        glm::ivec2 end;
    };

    Grid(Vec2 size, Value value) :
        area{{0, 0}, size},
        count(glm::ceil(size / float{CellSize})),
        values(static_cast<std::size_t>(count.x * count.y), value)
    {
    }

    /// The cells that a box reaches into.
    [[nodiscard]] Span under(const Rect& box) const
    {
        return {glm::clamp(glm::floor(box.min / float{CellSize}), Vec2(0), Vec2(count)),
                glm::clamp(glm::ceil(box.max / float{CellSize}), Vec2(0), Vec2(count))};
    }

    [[nodiscard]] Rect boxOf(int x, int y) const
    {
        return {Vec2(x, y) * float{CellSize}, glm::min(Vec2(x + 1, y + 1) * float{CellSize}, area.max)};
    }

    Value& at(int x, int y) { return values[index(x, y)]; }
    [[nodiscard]] Value at(int x, int y) const { return values[index(x, y)]; }

    /// Whether every cell that a box reaches into has that value.
    [[nodiscard]] bool isAll(const Rect& box, Value value) const
    {
        const auto [first, end] = under(box);
        for (int y = first.y; y < end.y; ++y)
            for (int x = first.x; x < end.x; ++x)
                if (at(x, y) != value)
                    return false;
        return true;
    }

    void fill(const Rect& box, Value value)
    {
        const auto [first, end] = under(box);
        for (int y = first.y; y < end.y; ++y)
            for (int x = first.x; x < end.x; ++x)
                at(x, y) = value;
    }

    Rect area;

private:
    [[nodiscard]] std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * width() + static_cast<std::size_t>(x);
    }
    [[nodiscard]] std::size_t width() const { return static_cast<std::size_t>(count.x); }

    glm::ivec2 count;
    std::vector<Value> values;
};
/// Gathers strips into boxes. A strip that lies just on top of a box, with the same ends, lengthens it. They must come
/// row by row from the bottom, and from the left within a row, and each costs the same however many boxes there are.
class BoxStack
{
public:
    /// A strip that `startsBox` is never stacked on another.
    void add(const Rect& strip, bool startsBox = false)
    {
        if (strip.min.y != rowBottom)
        {
            rowBottom = strip.min.y;
            below = std::exchange(onRow, {});
            next = 0;
        }
        while (next < below.size() && boxes[below[next]].min.x < strip.min.x)
            ++next;
        if (!startsBox && next < below.size())
            if (Rect& box = boxes[below[next]];
                box.min.x == strip.min.x && box.max.x == strip.max.x && box.max.y == strip.min.y)
            {
                box.max.y = strip.max.y;
                onRow.push_back(below[next++]);
                return;
            }
        onRow.push_back(boxes.size());
        boxes.push_back(strip);
    }

    std::vector<Rect> boxes;

private:
    float rowBottom = NAN;
    std::vector<std::size_t> below; ///< the boxes that the last row's strips topped, from the left
    std::vector<std::size_t> onRow; ///< those that this row's have
    std::size_t next = 0;           ///< the first of `below` that may lie under the next strip
};
} // namespace engine

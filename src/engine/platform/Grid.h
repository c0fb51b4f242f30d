#pragma once

#include "engine/Geometry.h"

#include <glm/common.hpp>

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
} // namespace engine

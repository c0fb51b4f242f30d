#pragma once

#include "engine/Node.h"

#include <vector>

namespace engine
{
/// Nodes that are handled as one, such as a bowl's back, contents and front. It does not own them.
class Group
{
public:
    template <std::derived_from<Node>... Nodes>
    Group(Nodes&... members) : nodes{&members...}
    {
    }

    void add(Node& node) { nodes.push_back(&node); }

    /// This group's members, and after them the other's.
    [[nodiscard]] Group operator+(const Group& other) const;

    /// One timeline that takes every member through the same steps.
    Timeline& animate() const;
    void stopAnimations() const;

    void setPosition(Vec2 point) const;
    void setScale(float factor) const;
    void setRotation(float degrees) const;
    void setZ(int zOrder) const;
    /// Gives the members z-orders that count up from `lowest`.
    void stackFrom(int lowest) const;
    void show() const;
    void hide() const;
    [[nodiscard]] bool covers(Vec2 windowPoint) const;

    [[nodiscard]] auto begin() const { return nodes.begin(); }
    [[nodiscard]] auto end() const { return nodes.end(); }

private:
    std::vector<Node*> nodes;
};
} // namespace engine

/*
 * Passes one call on to several nodes, in the order they were added. Only pointers are held, so a
 * member must stay alive for as long as the group is used.
 */
#include "engine/Group.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace engine
{
Group Group::operator+(const Group& other) const
{
    Group both = *this;
    // The insertion goes into the copy, so a group added to itself works and lists its members
    // twice.
    both.nodes.insert(both.nodes.end(), other.begin(), other.end());
    return both;
}

Timeline& Group::animate() const
{
    return runtime().animator.start(nodes);
}

void Group::stopAnimations() const
{
    std::ranges::for_each(nodes, &Node::stopAnimations);
}

void Group::setPosition(Vec2 point) const
{
    for (Node* node : nodes)
        node->setPosition(point);
}

void Group::setScale(float factor) const
{
    for (Node* node : nodes)
        node->setScale(factor);
}

void Group::setRotation(float degrees) const
{
    for (Node* node : nodes)
        node->setRotation(degrees);
}

void Group::setZ(int zOrder) const
{
    // Each call puts the node over its siblings of that z, so siblings end up in group order, the
    // last on top.
    for (Node* node : nodes)
        node->setZ(zOrder);
}

void Group::stackFrom(int lowest) const
{
    for (Node* node : nodes)
        node->setZ(lowest++);
}

void Group::show() const
{
    std::ranges::for_each(nodes, &Node::show);
}

void Group::hide() const
{
    std::ranges::for_each(nodes, &Node::hide);
}

bool Group::covers(Vec2 windowPoint) const
{
    return std::ranges::any_of(nodes, [&](const Node* node) { return node->covers(windowPoint); });
}
} // namespace engine

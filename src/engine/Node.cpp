/*
 * Keeps the scene tree in drawing order and turns each node's placement into a map to the window.
 * Children are sorted by z when they are adopted, which lets visitShown() walk them without
 * sorting. Animations and schedules are held by the runtime's animator under the node's address,
 * so a node stops them before it goes.
 */
#include "engine/Node.h"

#include "engine/Runtime.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <limits>

namespace engine
{
Node::~Node()
{
    stopAnimations();
    stopSchedules();
}

void Node::adopt(std::unique_ptr<Node> child, int zOrder)
{
    child->parentNode = this;
    child->state.z = zOrder;
    // The first place past all siblings of the same or a lower z: into 0, 0, 1 a new 0 goes third.
    const auto above = std::ranges::upper_bound(children, zOrder, {}, [](const auto& other) { return other->z(); });
    children.insert(above, std::move(child));
}

// The node must be a child of this one, since the search result is used unchecked.
std::unique_ptr<Node> Node::release(const Node& child)
{
    const auto place = std::ranges::find(children, &child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> released = std::move(*place);
    children.erase(place);
    released->parentNode = nullptr;
    return released;
}

void Node::remove()
{
    stopTree();
    // Ownership passes to the stage rather than ending here, so a node can remove itself from
    // within its own callback. A node without a parent is only stopped.
    if (parentNode)
        runtime().stage.discard(parentNode->release(*this));
}

void Node::stopTree()
{
    stopAnimations();
    stopSchedules();
    for (const auto& child : children)
        child->stopTree();
}

void Node::setZ(int zOrder)
{
    state.z = zOrder;
    // Taking the node out and adopting it again keeps the children sorted. It changes the parent's
    // list, so it must not run while that list is being walked.
    if (Node* parent = parentNode)
        parent->adopt(parent->release(*this), zOrder);
}

Transform Node::toParent() const
{
    Transform transform = placement(state.position, state.rotation, state.scale);
    // Shifts the origin so that the anchor lands on the position: a 100 by 40 node, centred at
    // (200, 100) and neither scaled nor turned, has its corner at (150, 80).
    transform[2] = transform * glm::vec3(-state.anchor * state.size, 1);
    return transform;
}

Transform Node::parentToWindow() const
{
    return parentNode ? parentNode->parentToWindow() * parentNode->toParent() : Transform(1);
}

bool Node::covers(Vec2 windowPoint) const
{
    return box().contains(parentNode ? parentNode->toLocal(windowPoint) : windowPoint);
}

Vec2 Node::toLocal(Vec2 windowPoint) const
{
    const Transform toWindow = parentToWindow() * toParent();
    // At scale 0 the map has no inverse.
    if (glm::determinant(toWindow) == 0)
        return Vec2(std::numeric_limits<float>::max());
    return apply(glm::inverse(toWindow), windowPoint);
}

Timeline& Node::animate()
{
    return runtime().animator.start({this});
}

void Node::stopAnimations()
{
    runtime().animator.stop(*this, Animator::Kind::Animation);
}

void Node::scheduleOnce(Seconds delay, Callback callback)
{
    runtime().animator.start({this}, Animator::Kind::Schedule).wait(delay).then(std::move(callback));
}

void Node::schedule(Seconds interval, Callback callback)
{
    runtime().animator.start({this}, Animator::Kind::Schedule).wait(interval).then(std::move(callback)).forever();
}

void Node::stopSchedules()
{
    runtime().animator.stop(*this, Animator::Kind::Schedule);
}

void Node::visitShown(const Visitor& visitor) const
{
    visitShown(visitor, parentToWindow());
}

void Node::visitShown(const Visitor& visitor, const Transform& parentToWindow) const
{
    // Hiding a node hides its whole subtree, as the walk stops here.
    if (!state.visible)
        return;
    const Transform toWindow = parentToWindow * toParent();
    // One iterator serves both loops: children of negative z come first, then the node itself,
    // then the rest.
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child)
        (*child)->visitShown(visitor, toWindow);
    visitor(*this, toWindow);
    for (; child != children.end(); ++child)
        (*child)->visitShown(visitor, toWindow);
}

void Node::drawTree(DrawList& list) const
{
    visitShown([&](const Node& node, const Transform& toWindow) {
        // Only the node itself is skipped at opacity 0; its children are still visited.
        if (node.opacity() > 0)
            node.draw(list, toWindow);
    });
}
} // namespace engine

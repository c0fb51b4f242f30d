#pragma once

#include "engine/Geometry.h"
#include "engine/Texture.h"
#include "engine/Timeline.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{
/// A thing in the scene tree. It owns its children, whose points count from its bottom-left corner, with y up.
class Node
{
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    template <std::derived_from<Node> T>
    T& addChild(std::unique_ptr<T> child, int zOrder = 0)
    {
        T& added = *child;
        adopt(std::move(child), zOrder);
        return added;
    }

    /// Takes the node and its children out of the tree and stops them. They stay valid until the frame ends.
    void remove();

    [[nodiscard]] Vec2 position() const { return state.position; }
    [[nodiscard]] Vec2 scale() const { return state.scale; }
    [[nodiscard]] float rotation() const { return state.rotation; }
    [[nodiscard]] Vec2 size() const { return state.size; }
    [[nodiscard]] int opacity() const { return state.opacity; }
    [[nodiscard]] int z() const { return state.z; }
    /// The node's own flag, whatever its parents' say.
    [[nodiscard]] bool isVisible() const { return state.visible; }

    void setPosition(Vec2 point) { state.position = point; }
    void setScale(Vec2 factors) { state.scale = factors; }
    void setScale(float factor) { state.scale = Vec2(factor); }
    /// Clockwise, in degrees.
    void setRotation(float degrees) { state.rotation = degrees; }
    /// The point that is placed, scaled about and turned about, in shares of the size. It starts at the centre.
    void setAnchor(Vec2 shares) { state.anchor = shares; }
    /// From 0 to 255. Children keep their own.
    void setOpacity(int alpha) { state.opacity = alpha; }
    void setVisible(bool visible) { state.visible = visible; }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// Also puts the node over all its siblings of the same z. A child of negative z lies under its parent.
    void setZ(int zOrder);

    /// The upright box around the node alone, in its parent's space.
    [[nodiscard]] Rect box() const { return bounds(toParent(), {{0, 0}, size()}); }
    /// Whether the boxes of two siblings touch or overlap.
    [[nodiscard]] bool meets(const Node& sibling) const { return box().meets(sibling.box()); }
    /// Whether the box holds a point of the window, whether or not the node is shown.
    [[nodiscard]] bool covers(Vec2 windowPoint) const;
    /// A point of the window in this node's space. At scale 0 it is a point that no box holds.
    [[nodiscard]] Vec2 toLocal(Vec2 windowPoint) const;

    /// Starts a timeline, which begins at the next tick. Chain its steps onto the result at once.
    Timeline& animate();
    /// Stops this node's timelines, but not its children's, and not its schedules.
    void stopAnimations();

    void scheduleOnce(Seconds delay, Callback callback);
    void schedule(Seconds interval, Callback callback);
    void stopSchedules();

    /// Meets this node and its descendants in drawing order, passing over the hidden, each with its map to the window.
    using Visitor = std::function<void(const Node&, const Transform&)>;
    void visitShown(const Visitor& visitor) const;

    /// Appends what this node and its descendants look like now.
    void drawTree(DrawList& list) const;

protected:
    void setSize(Vec2 points) { state.size = points; }
    virtual void draw(DrawList& /*list*/, const Transform& /*toWindow*/) const {}

private:
    void adopt(std::unique_ptr<Node> child, int zOrder);
    std::unique_ptr<Node> release(const Node& child);
    void stopTree();
    void visitShown(const Visitor& visitor, const Transform& parentToWindow) const;
    [[nodiscard]] Transform toParent() const;
    [[nodiscard]] Transform parentToWindow() const;

    struct
    {
        Vec2 position{0, 0};
        Vec2 scale{1, 1};
        Vec2 size{0, 0};
        Vec2 anchor{0.5f, 0.5f};
        float rotation = 0;
        int opacity = 255;
        int z = 0;
        bool visible = true;
    } state;

    Node* parentNode = nullptr;
    std::vector<std::unique_ptr<Node>> children; ///< in drawing order
};
} // namespace engine

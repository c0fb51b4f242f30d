#pragma once

#include "engine/Node.h"

namespace engine
{
enum class Key
{
    Other = 0,
    Back = 6
};

/// A node that fills the window and listens to the player. Touch points are in window pixels from the bottom left.
class Layer : public Node
{
public:
    /// While this is false, touches are dropped. Keys always arrive.
    [[nodiscard]] virtual bool acceptsTouch() const { return true; }

    virtual void onTouchesBegan(Vec2 /*point*/) {}
    virtual void onTouchesMoved(Vec2 /*point*/) {}
    virtual void onTouchesEnded(Vec2 /*point*/) {}
    virtual void onKeyReleased(Key /*key*/) {}
};
} // namespace engine

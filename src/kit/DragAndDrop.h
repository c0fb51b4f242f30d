#pragma once

#include "kit/HintHand.h"

/// Something that the finger carries to a target. Nothing is picked up or let go: the item jumps to wherever the
/// finger moves, which is kinder to small hands, and it has arrived as soon as two boxes meet.
struct DragAndDrop
{
    Group item;
    Vec2 itemOffset{}; ///< from the finger, in window pixels
    Node& probe;       ///< whose box is tested: the item itself, or an unseen box at its tip
    Vec2 probeOffset{};
    const Node& target;

    /// True if the probe now meets the target.
    [[nodiscard]] bool follow(Vec2 finger) const
    {
        probe.setPosition(finger + probeOffset);
        item.setPosition(finger + itemOffset);
        return probe.meets(target);
    }
};

/// Measures stirring and rolling in moves of the finger, however short, while the tool is on the food.
class StrokeCounter
{
public:
    explicit StrokeCounter(HintHand& hintHand) : hand(hintHand) {}

    /// True if the move counted, in which case the child needs the hand no longer.
    bool stroke(const DragAndDrop& tool, Vec2 finger)
    {
        if (!tool.follow(finger))
            return false;
        hand.hide();
        ++strokeCount;
        return true;
    }

    int strokeCount = 0;

private:
    HintHand& hand;
};

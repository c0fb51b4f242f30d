#pragma once

#include "kit/HintHand.h"

#include <glm/geometric.hpp>

#include <optional>
#include <utility>

/// Brings something that the finger has just taken to where the finger carries it without a jump: from where it
/// lay, it closes part of the gap at each move of the finger and is there within a dozen moves: a quick slide.
class Glide
{
public:
    /// It starts from where it lies now.
    void take(const Node& thing) { lying = thing.position(); }
    /// From now on it is wherever the finger puts it.
    void settle()
    {
        lying.reset();
        gap = {};
    }

    /// Where to draw it at this move, if the finger would put it at `carried`.
    [[nodiscard]] Vec2 to(Vec2 carried)
    {
        if (lying)
            gap = *std::exchange(lying, std::nullopt) - carried;
        gap *= keptShare;
        if (glm::length(gap) < 0.5f)
            gap = {};
        return carried + gap;
    }

private:
    static constexpr float keptShare = 0.7f;

    std::optional<Vec2> lying;
    Vec2 gap{};
};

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

    /// As follow(), but the probe, which the finger has just taken from where it lay, slides there with `slide`.
    [[nodiscard]] bool follow(Vec2 finger, Glide& slide) const
    {
        probe.setPosition(slide.to(finger + probeOffset));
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

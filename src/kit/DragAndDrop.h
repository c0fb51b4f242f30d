#pragma once

#include "kit/HintHand.h"

#include <memory>
#include <optional>

/// Brings something that the finger has just taken from where it lay to where the finger holds it, in a fifth of a
/// second whether the finger moves on, rests or lifts. It is drawn as the child of an unseen holder, which stands off
/// by the way still to go and slides home by the clock, so that it moves between the finger's moves too.
///
/// The thing's own position, and so its box, is where the finger puts it, in the holder's space; drawnBox() is where it
/// shows, in the space of the holder's parent. Between slides the holder is at home and the two are the same.
class Glide
{
public:
    /// The holder joins `parent`, which is where the thing's targets are too.
    explicit Glide(Node& parent) : wayLeft(parent.addChild(std::make_unique<Node>())) {}

    /// Where what glides is added. Its z orders the thing among the parent's children.
    [[nodiscard]] Node& holder() const { return wayLeft; }
    [[nodiscard]] Rect drawnBox(const Node& thing) const;

    /// It slides from where it is drawn now, once it is next placed.
    void take(const Node& thing) { lying = wayLeft.position() + thing.position(); }
    /// It is at once wherever it is placed, and a slide under way stops, `landed` and all.
    void settle();
    /// Puts it where it belongs. A thing just taken slides there, and then `landed` runs.
    void place(Node& thing, Vec2 point, Callback landed = {});

private:
    Node& wayLeft;
    std::optional<Vec2> lying;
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

    /// As follow(), but the probe, which the finger has just taken from where it lay, glides there with `slide`. It has
    /// arrived once it is drawn over the target. Should it come there only as it slides home, after the finger's last
    /// move, `arrivedLater` runs then.
    [[nodiscard]] bool follow(Vec2 finger, Glide& slide, const Callback& arrivedLater) const
    {
        item.setPosition(finger + itemOffset);
        const auto over = [&slide, &probe = probe, &target = target] {
            return slide.drawnBox(probe).meets(target.box());
        };
        slide.place(probe, finger + probeOffset, [over, arrivedLater] {
            if (over())
                arrivedLater();
        });
        return over();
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

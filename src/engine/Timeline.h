#pragma once

#include "engine/Geometry.h"
#include "engine/Time.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Node;

using Callback = std::function<void()>;

/// A sequence of steps played on one node, or on several that move as one:
///
///     bowl.animate().moveTo(over, 0.5s).with().scaleTo(2, 0.5s).wait(1s).then(pour);
///
/// A step reads its start value when it begins and ends exactly on its target; time left over goes to the next step.
class Timeline
{
public:
    explicit Timeline(std::vector<Node*> nodes) : targets(std::move(nodes)) {}
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    Timeline& wait(Seconds time);
    Timeline& moveTo(Vec2 point, Seconds time);
    /// Moves to each point in turn, taking the same time for every leg.
    Timeline& moveThrough(const std::vector<Vec2>& points, Seconds each);
    /// A parabola of the given height over the straight line to the point.
    Timeline& jumpTo(Vec2 point, float height, Seconds time);
    Timeline& scaleTo(Vec2 factors, Seconds time);
    Timeline& scaleTo(float factor, Seconds time) { return scaleTo(Vec2(factor), time); }
    Timeline& rotateBy(float degrees, Seconds time);
    /// Takes the short way round.
    Timeline& rotateTo(float degrees, Seconds time);
    Timeline& fadeTo(int opacity, Seconds time);
    /// Shows each picture in turn on a sprite, which keeps the last.
    Timeline& frames(const std::vector<std::string>& pictures, Seconds each);
    Timeline& setPicture(std::string_view picture);
    Timeline& show();
    Timeline& hide();
    Timeline& remove();

    /// Calls back in order, once however many nodes the timeline moves.
    template <typename... Callbacks>
    Timeline& then(Callbacks... callbacks)
    {
        (call(std::move(callbacks)), ...);
        return *this;
    }

    /// The next step plays alongside the last one; the step after them waits for both.
    Timeline& with();

    /// Plays the whole timeline so many times, or without end.
    void times(int count) { rounds = count; }
    void forever() { rounds = endless; }

private:
    friend class Animator;

    /// Puts a node where it belongs at a share of a step, from 0 to 1.
    using Tween = std::function<void(float)>;

    struct Step
    {
        GameTime duration;
        std::function<Tween(Node&)> begin;
    };

    /// Steps that play together, or a call-back.
    struct Beat
    {
        GameTime duration{};
        std::vector<Step> steps;
        Callback callback;
    };

    struct Playing
    {
        Node* node;
        GameTime duration;
        Tween tween;
    };

    static constexpr int endless = -1;

    Timeline& add(Seconds time, std::function<Tween(Node&)> begin);
    Timeline& atOnce(std::function<void(Node&)> change);
    void call(Callback callback);

    void advance(GameTime time);
    bool playBeat();
    void letGoOf(const Node& node);
    [[nodiscard]] bool isOver() const { return targets.empty() || rounds == 0; }

    std::vector<Node*> targets;
    std::vector<Beat> beats;
    bool joinsLastBeat = false;
    int rounds = 1;

    std::size_t current = 0;
    bool beatBegun = false;
    GameTime elapsed{};
    std::vector<Playing> playing;
};
} // namespace engine

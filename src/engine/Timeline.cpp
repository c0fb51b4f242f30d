/*
 * Builds a list of beats through the chained methods and plays it back as time is handed in. The
 * methods that add steps go through add(), which opens a beat or extends the last one, while
 * call() gives a call-back a beat of its own. advance() collects time in elapsed and lets
 * playBeat() use it up beat by beat. A step is stored as a function that, given a node, reads its
 * start value and returns the tween for it, so nothing touches a node until its beat begins.
 */
#include "engine/Timeline.h"

#include "engine/Runtime.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine
{
namespace
{
Vec2 between(Vec2 from, Vec2 to, float share)
{
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}
} // namespace

Timeline& Timeline::wait(Seconds time)
{
    return add(time, nullptr);
}

Timeline& Timeline::moveTo(Vec2 point, Seconds time)
{
    return jumpTo(point, 0, time);
}

Timeline& Timeline::moveThrough(const std::vector<Vec2>& points, Seconds each)
{
    for (const Vec2 point : points)
        moveTo(point, each);
    return *this;
}

Timeline& Timeline::jumpTo(Vec2 point, float height, Seconds time)
{
    return add(time, [=](Node& node) {
        return [=, &node, from = node.position()](float share) {
            // The added height is zero at shares 0 and 1 and peaks halfway: 4 * height * 0.5 * 0.5
            // = height. With height 0 this is the straight line of moveTo().
            node.setPosition(between(from, point, share) + Vec2(0, 4 * height * share * (1 - share)));
        };
    });
}

Timeline& Timeline::scaleTo(Vec2 factors, Seconds time)
{
    return add(time, [=](Node& node) {
        return [=, &node, from = node.scale()](float share) { node.setScale(between(from, factors, share)); };
    });
}

Timeline& Timeline::rotateBy(float degrees, Seconds time)
{
    return add(time, [=](Node& node) {
        return [=, &node, from = node.rotation()](float share) { node.setRotation(from + degrees * share); };
    });
}

Timeline& Timeline::rotateTo(float degrees, Seconds time)
{
    return add(time, [=](Node& node) {
        // The remainder lies from -180 to 180. From 350 to 10 degrees the turn is 20, so the
        // rotation runs from -10, which looks like 350, up to 10.
        const float turn = std::remainder(degrees - node.rotation(), 360.0f);
        return [=, &node](float share) { node.setRotation(degrees - turn * (1 - share)); };
    });
}

Timeline& Timeline::fadeTo(int opacity, Seconds time)
{
    return add(time, [=](Node& node) {
        return [=, &node, from = node.opacity()](float share) {
            node.setOpacity(from + static_cast<int>(std::lround(static_cast<float>(opacity - from) * share)));
        };
    });
}

Timeline& Timeline::frames(const std::vector<std::string>& pictures, Seconds each)
{
    if (pictures.empty())
        return *this;
    std::vector<std::shared_ptr<Texture>> textures;
    textures.reserve(pictures.size());
    for (const std::string& name : pictures)
        textures.push_back(runtime().assets.picture(name));

    return add(each * pictures.size(), [textures](Node& node) {
        return [textures, sprite = dynamic_cast<Sprite*>(&node), shown = textures.size()](float share) mutable {
            constexpr float rounding = 1e-4f; // so that a frame is never a tick late
            // With three pictures, share 0.5 gives 1.5 and so picture 1; share 1 would give 3 and
            // is held to 2. As shown starts at the number of pictures, which due never reaches,
            // the first call sets a texture.
            const auto due = std::min(static_cast<std::size_t>(share * static_cast<float>(textures.size()) + rounding),
                                      textures.size() - 1);
            if (sprite && std::exchange(shown, due) != due)
                sprite->setTexture(textures[due]);
        };
    });
}

Timeline& Timeline::setPicture(std::string_view picture)
{
    return frames({std::string(picture)}, Seconds::zero());
}

Timeline& Timeline::show()
{
    return atOnce(&Node::show);
}

Timeline& Timeline::hide()
{
    return atOnce(&Node::hide);
}

Timeline& Timeline::remove()
{
    return then([this] {
        // Ends only when targets is empty, so removing a node has to take it out of this list, as
        // letGoOf() does.
        while (!targets.empty())
            targets.back()->remove();
    });
}

Timeline& Timeline::with()
{
    joinsLastBeat = true;
    return *this;
}

Timeline& Timeline::add(Seconds time, std::function<Tween(Node&)> begin)
{
    // A call-back comes at the end of its beat, so a step that joined it would hold it up.
    if (!std::exchange(joinsLastBeat, false) || beats.empty() || beats.back().callback)
        beats.emplace_back();
    Beat& beat = beats.back();
    // The longest step sets the length of the beat. A wait has no begin function and adds length
    // alone.
    beat.duration = std::max(beat.duration, toGameTime(time));
    if (begin)
        beat.steps.push_back({toGameTime(time), std::move(begin)});
    return *this;
}

Timeline& Timeline::atOnce(std::function<void(Node&)> change)
{
    return add(Seconds::zero(),
               [change = std::move(change)](Node& node) { return [change, &node](float) { change(node); }; });
}

void Timeline::call(Callback callback)
{
    beats.emplace_back().callback = std::move(callback);
}

void Timeline::advance(GameTime time)
{
    // Time a beat leaves over stays here: after a step of 0.5 s, a beat of 0.3 s passes 0.2 s on
    // to the next.
    elapsed += time;
    while (!isOver())
    {
        if (current < beats.size())
        {
            if (!playBeat())
                return;
            continue;
        }
        current = 0;
        if (rounds != endless)
            --rounds;
        else if (std::ranges::all_of(beats, [](const Beat& beat) { return beat.duration == GameTime::zero(); }))
            return; // an endless loop that takes no time goes round once a frame
    }
}

/// True if the beat came to its end.
bool Timeline::playBeat()
{
    const Beat& beat = beats[current];
    if (!std::exchange(beatBegun, true))
        for (const Step& step : beat.steps)
            for (Node* node : targets)
                playing.push_back({node, step.duration, step.begin(*node)});

    // A step of zero length takes the first branch, so nothing is divided by zero.
    for (const Playing& step : playing)
        step.tween(elapsed >= step.duration ? 1 : inSeconds(elapsed) / inSeconds(step.duration));
    // A finished step has had its share of 1 and must not run again while longer ones in the beat
    // play on.
    std::erase_if(playing, [&](const Playing& step) { return elapsed >= step.duration; });
    if (elapsed < beat.duration)
        return false;

    // The state moves on to the next beat before the call-back runs.
    elapsed -= beat.duration;
    beatBegun = false;
    ++current;
    if (beat.callback)
        beat.callback();
    return true;
}

void Timeline::letGoOf(const Node& node)
{
    // The tweens hold references to the node, so they go with it. Without targets the timeline is
    // over.
    if (std::erase(targets, &node) > 0)
        std::erase_if(playing, [&](const Playing& step) { return step.node == &node; });
}
} // namespace engine

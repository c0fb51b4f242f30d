#pragma once

#include "kit/Staging.h"

#include <optional>
#include <span>

/// The hand's way between two design points. They are points of its middle: its fingertip is further right.
struct Hint
{
    Vec2 from;
    Vec2 to;
    Seconds leg;
    std::optional<Seconds> returnLeg{}; ///< where the way back takes a time of its own
};

struct StepHint
{
    int step;
    Hint hint;
};

/// The pointing hand, which slides to and fro to show what to do next.
class HintHand
{
public:
    HintHand(const Staging& staging, int z);

    void show(const Hint& hint) { show(hint, at); }
    void show(const Hint& hint, const Mapping& place);

    /// As show(), but the hand spends its first leg unseen, on the way from wherever it was.
    void showAfterLeg(const Hint& hint, const Mapping& place);

    /// Shows the table's hint for a step. If it has none, the hand goes on as it was and the result is false.
    bool showFor(int step, std::span<const StepHint> table) { return showFor(step, table, at); }
    bool showFor(int step, std::span<const StepHint> table, const Mapping& place);

    void hide();

    Sprite& sprite;

private:
    Mapping at;
};

#pragma once

#include "kit/Vocabulary.h"

#include <string>

class DishScreen;

/// What a dish's timelines call back for, ready for then():
///
///     heap.animate().scaleTo(fit(1), 1s).then(praise()).wait(2s).then(finishStep());
class Cues
{
public:
    explicit Cues(DishScreen& screen) : dish(screen) {}

    [[nodiscard]] static Callback sound(std::string file);
    [[nodiscard]] Callback praise() const;
    [[nodiscard]] Callback burst(Vec2 point, std::string plist) const;
    [[nodiscard]] Callback unlock() const;
    /// HandMoveCall()
    [[nodiscard]] Callback hint() const;
    /// CompleteedTask()
    [[nodiscard]] Callback finishStep() const;
    /// InstructionCall()
    [[nodiscard]] Callback instruct() const;
    /// Ads_LoadingCall(), and meanwhile the cover's pictures are decoded.
    [[nodiscard]] Callback coverUp() const;

private:
    DishScreen& dish;
};

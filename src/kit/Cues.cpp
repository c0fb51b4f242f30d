#include "kit/Cues.h"

#include "kit/DishScreen.h"

Callback Cues::sound(std::string file)
{
    return [file = std::move(file)] { CallSound(file); };
}

Callback Cues::praise() const
{
    return [this] { dish.RandomSound(); };
}

Callback Cues::burst(Vec2 point, std::string plist) const
{
    return [this, point, plist = std::move(plist)] { dish.CallPartical(point, plist); };
}

Callback Cues::unlock() const
{
    return [this] { dish.TouchEnable(true); };
}

Callback Cues::hint() const
{
    return [this] { dish.HandMoveCall(); };
}

Callback Cues::finishStep() const
{
    return [this] { dish.CompleteedTask(); };
}

Callback Cues::instruct() const
{
    return [this] { dish.InstructionCall(); };
}

Callback Cues::coverUp() const
{
    // The cover comes up as the timeline ends. Its pictures, let go of since it last lifted, are decoded meanwhile.
    dish.cover.prepare();
    return [this] { dish.Ads_LoadingCall(); };
}

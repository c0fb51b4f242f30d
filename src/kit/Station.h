#pragma once

#include "kit/DishScreen.h"

/// A stretch of cooking that several dishes share. It speaks the same words as the screen that it stands on.
class Station : protected Staging, protected Cues
{
public:
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

protected:
    explicit Station(DishScreen& owner) : Staging(static_cast<Node&>(owner)), Cues(owner), screen(owner) {}
    ~Station() = default;

    DishScreen& screen;
};

#pragma once

#include "kit/GameScreen.h"

#include <span>

/// Stars that twinkle for as long as their screen lives: two sets, taking turns every second.
class StarLoop
{
public:
    struct Star
    {
        Vec2 point;
        Seconds delay;
    };

    StarLoop(GameScreen& owner, Mapping mapping, int zOrder) : screen(owner), place(mapping), z(zOrder) {}

    void StarAnimation_1();

private:
    void StarAnimation_2();
    void twinkle(std::span<const Star> stars) const;

    GameScreen& screen;
    Mapping place;
    int z;
};

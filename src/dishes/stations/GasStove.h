#pragma once

#include "kit/Staging.h"

/// The little red stove of the crepes and the doughnuts.
struct GasStove
{
    Sprite& body;
    Sprite& flame;
    Sprite& knob;

    /// The knob turns, and the flame leaps up as it stops. The result is the knob's timeline, for what follows.
    Timeline& light(float degrees, Seconds flicker) const
    {
        flame.animate().frames({"Stove4.png", "Stove3.png"}, flicker).forever();
        flame.animate().wait(0.25s).show();
        return knob.animate().rotateBy(degrees, 0.25s);
    }

    void putOut() const
    {
        flame.animate().wait(0.25s).hide();
        knob.animate().rotateTo(0, 0.25s);
    }
};

/// The cruet that goes with it. Its stream hangs straight down once it is tipped by -60 degrees.
struct OilCruet
{
    OilCruet(const Staging& staging, Vec2 point, int z = 0) :
        body(staging.add({.picture = "Oil1_Bowl_1.png", .at = point, .scale = 0.85, .z = z})),
        stream(Staging::addTo(body, {.picture = "oil0_Dhare_1.png", .at = {-50, 205}, .rotation = 60, .hidden = true}))
    {
    }

    Sprite& body;
    Sprite& stream;
};

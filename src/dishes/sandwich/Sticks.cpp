#include "dishes/sandwich/Veg_Cutting.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace sandwich
{
namespace
{
constexpr int stickKinds = 5;
constexpr Vec2 stickPlaces[] = {{510, 545}, {675, 495}, {585, 425}, {467, 455}};

/// Whether a point of a stick's own space is on what is painted of it: the topper, or the pick below it.
bool isOnStick(Vec2 point)
{
    constexpr Vec2 topper{35, 109};
    constexpr float topperRadius = 36;
    constexpr float pickHalfWidth = 8; // a little wider than drawn, for small fingers
    return glm::distance(point, topper) <= topperRadius ||
           (std::abs(point.x - topper.x) <= pickHalfWidth && point.y >= 0 && point.y <= topper.y);
}
} // namespace

Veg_Cutting::Sticks Veg_Cutting::makeSticks()
{
    std::vector<Sprite*> icons;
    Vec2 slot{340, 550};
    for (int kind = 1; kind <= stickKinds; ++kind)
    {
        icons.push_back(&add({.picture = numbered("Icon_stick", kind), .at = about({568, 550})(slot), .hidden = true}));
        slot.x += 115;
    }

    Sticks made{.stickIcons = icons, .stickMarker = add({.picture = "case.png", .hidden = true})};
    for (const Vec2 place : stickPlaces)
        made.stickSlots.push_back({add({.picture = "stick1.png", .hidden = true}), place});

    // The knife passes in front of the first and the last stick, and behind the two between.
    for (Sprite* nearer : {&cutKnife, &made.stickSlots[1].sprite, &made.stickSlots[2].sprite})
        nearer->setZ(0);
    return made;
}

void Veg_Cutting::CallStick()
{
    topSlice.animate().wait(0.5s).moveTo(byBread(569, 360), 0.9s).then([this] { LoadPin(); });
    bottomSlice.animate().wait(0.5s).moveTo(byBread(568, 280), 0.9s);
    stickPanel.setScale(fit(0.9, 1));
    stickPanel.show();
    for (Sprite* icon : sticks.stickIcons)
        icon->show();
}

/// The marker pulses at the last place that is not done. The hand asks for more sticks while there is room for one.
void Veg_Cutting::LoadPin()
{
    hideStickMarker();
    const Stick* due = dueStick();
    if (!due)
        return;

    sticks.stickMarker.setPosition(byBread(due->place) + fit(0, -80));
    sticks.stickMarker.animate().show().scaleTo(fit(0.85), 0.3s).scaleTo(fit(), 0.3s).forever();
    if (allSticksPlaced())
        pointAtDueStick();
    else
        hand.showAfterLeg({{240, 550}, {190, 550}, 0.6s}, about({568, 550}));
}

const Veg_Cutting::Stick* Veg_Cutting::dueStick() const
{
    const auto due =
        std::find_if_not(sticks.stickSlots.rbegin(), sticks.stickSlots.rend(), std::mem_fn(&Stick::pushed));
    return due == sticks.stickSlots.rend() ? nullptr : &*due;
}

/// Once no icon has anywhere to send a stick, the hand shows which one to push.
void Veg_Cutting::pointAtDueStick()
{
    if (const Stick* due = dueStick())
        hand.showAfterLeg({due->place + Vec2(-125, -40), due->place + Vec2(-75, -40), 0.6s}, byBread);
    else
        hand.hide();
}

void Veg_Cutting::hideStickMarker() const
{
    sticks.stickMarker.stopAnimations();
    sticks.stickMarker.setScale(fit());
    sticks.stickMarker.hide();
}

bool Veg_Cutting::allSticksPlaced() const
{
    return sticks.stickSlots.back().kind != Stick::none;
}

/// Two of the places lie under the icons. The sticks are drawn over them, so a stick that has landed takes the taps
/// on what is painted of it, and the rest of its box too once no icon has anywhere to send a stick. A stick still
/// flying leaves the icons to the child who taps them again and again.
bool Veg_Cutting::tapStickIcon()
{
    const auto icon = tappedAmong(sticks.stickIcons);
    if (!icon || allSticksPlaced() || landedStickTapped())
        return false;
    hand.hide();

    Stick& stick = *std::ranges::find(sticks.stickSlots, Stick::none, &Stick::kind);
    stick.kind = static_cast<int>(*icon) + 1;
    stick.sprite.setPicture(numbered("stick", stick.kind));
    stick.sprite.setPosition(sticks.stickIcons[*icon]->position());
    stick.sprite.setScale(fit(0.65));
    stick.sprite.animate().show().scaleTo(fit(), 1s).with().moveTo(byBread(stick.place), 1s).then([this, &stick] {
        stick.landed = true;
        if (allSticksPlaced())
            pointAtDueStick();
        else
            hand.hide();
    });
    return true;
}

/// Whether the finger is on what is painted of a stick that can still be pushed.
bool Veg_Cutting::isPaintedUnderFinger(const Stick& stick) const
{
    return !stick.pushed && tapped(stick.sprite) && isOnStick(stick.sprite.toLocal(touchPoint));
}

/// The stick that is painted under the finger and can still be pushed, if there is one.
Veg_Cutting::Stick* Veg_Cutting::paintedStickTapped()
{
    const auto stick =
        std::ranges::find_if(sticks.stickSlots, [this](const Stick& each) { return isPaintedUnderFinger(each); });
    return stick == sticks.stickSlots.end() ? nullptr : &*stick;
}

bool Veg_Cutting::landedStickTapped() const
{
    return std::ranges::any_of(sticks.stickSlots,
                               [this](const Stick& each) { return each.landed && isPaintedUnderFinger(each); });
}

bool Veg_Cutting::tapStick()
{
    Stick* stick = paintedStickTapped();
    if (!stick)
    {
        const auto inBox = std::ranges::find_if(
            sticks.stickSlots, [this](const Stick& each) { return !each.pushed && tapped(each.sprite); });
        if (inBox == sticks.stickSlots.end())
            return false;
        stick = &*inBox;
    }
    stick->pushed = true;
    hand.hide();
    if (stick == &sticks.stickSlots.back())
        hideStickMarker();

    stick->sprite.stopAnimations(); // it may still be flying
    stick->sprite.setPicture("stick" + std::to_string(stick->kind) + "_Cut.png");
    Timeline& push = stick->sprite.animate().moveTo(byBread(stick->place) + fit(0, -40), 0.65s);
    push.with().scaleTo(fit(), 0.65s).wait(1s);
    if (std::ranges::all_of(sticks.stickSlots, &Stick::pushed))
        push.then([this] { CallCutting_Sandwish(); });
    else
        push.then([this] { LoadPin(); });
    return true;
}
} // namespace sandwich

#include "dishes/sandwich/PlayAreaSandwish.h"

#include "services/GameGlobals.h"
#include "services/SceneManager.h"

namespace sandwich
{
namespace
{
constexpr Marker butterSpots[] = {{{304, 385}}, {{404, 385}}, {{504, 385}}, {{304, 330}}, {{404, 330}},
                                  {{504, 330}}, {{304, 280}}, {{404, 280}}, {{504, 280}}};

// Only the first marker met counts. With larger boxes the last ones could be reached only from beside the bread.
constexpr std::string_view spotPicture = "bowl_vanilla_New.png";
constexpr double spotScale = 0.43;
} // namespace

PlayAreaSandwish::PlayAreaSandwish() :
    DishScreen({.menuForm = verticalMenu, .handZ = 0, .burstZ = 150, .backKeyClicks = false})
{
}

Spreader PlayAreaSandwish::makeSpreader()
{
    const MarkerLayout spots{.markers = butterSpots, .place = byPlate, .picture = spotPicture, .scale = spotScale};
    return {.canvas = canvas,
            .tool = butterKnife,
            .brush = canvas.addBrush("knife_butter_Mask.png", 1),
            .brushOffset = fit(-100, 0),
            .probe = addProbe({.picture = spotPicture, .scale = spotScale}),
            .markers = {*this, spots}};
}

void PlayAreaSandwish::begin()
{
    IsCream = Butter;
    bringInSlice(0.8s);
}

void PlayAreaSandwish::TouchOnSprite()
{
    if (!menu.tap() && tapped(knife, AwaitKnife))
        dipKnife();
}

void PlayAreaSandwish::onTouchesMoved(Vec2 finger)
{
    if (step == Buttering && spreader.stroke(finger) == Spreader::Covered)
        finishSlice();
}

void PlayAreaSandwish::CompleteedTask()
{
    if (onSecondSlice)
        SceneManager::OnVeg_Cutting();
    else
        clearTable();
}

void PlayAreaSandwish::HandMoveCall()
{
    hand.showAfterLeg({{755, 490}, {695, 490}, 0.6s}, byBowl);
}

/// Touch stays locked until all is at rest, or the canvas would show the table frozen half way.
void PlayAreaSandwish::bringInSlice(Seconds time)
{
    CallSound("6_bottom_icon_click.mp3");
    playStep(AwaitKnife);
    butterBowl.setPosition(at(1500, 290));
    butterBowl.animate().moveTo(byBowl(790, 290), time);
    chipsPlate.animate().moveTo(byPlate(400, 270), time);
    breadSlice.animate().moveTo(byPlate(400, 290), time).then(unlock(), hint());
    knife.setPosition(at(1350, 500));
    knife.animate().show().moveTo(byBowl(790, 500), time);
}

void PlayAreaSandwish::dipKnife()
{
    CallSound("Select_Item.mp3");
    playStep(Buttering);
    knife.animate().moveTo(byBowl(750, 417), 0.35s).frames({"knife_butter.png"}, 0.1s).then(unlock(), [this] {
        CallMoveKnifForPastButter();
    });
}

void PlayAreaSandwish::CallMoveKnifForPastButter()
{
    knife.hide();
    butterKnife.setPosition(knife.position());
    butterKnife.show();
    butterLayer.show();
    CaptureState();
}

void PlayAreaSandwish::CaptureState()
{
    canvas.CaptureState({background, chipsPlate, breadSlice, butterBowl});
    spreader.markers.reset();
}

void PlayAreaSandwish::finishSlice()
{
    step = Buttered;
    canvas.hide();
    butterLayer.hide();
    sliceButter.show();
    RandomSound();
    CallPartical(butterLayer.position(), "endPart.plist");
    butterKnife.animate().moveTo(at(970, 195), 0.8s);
    if (onSecondSlice)
        cover.prepare(); // the cutting board opens under a cover of its own, which takes what this one decoded
    animate().wait(1.7s).then(finishStep());
}

void PlayAreaSandwish::clearTable()
{
    chipsPlate.animate().moveTo(offToTheLeft(-300, 270), 1.5s);
    breadSlice.animate().moveTo(offToTheLeft(-300, 290), 1.5s);
    butterKnife.animate().moveTo(at(1450, 500), 1.5s).hide();
    butterBowl.animate().moveTo(at(1450, 290), 1.5s).then([this] { MaskingBreadUp(); });
}

/// The second slice is the first one over again, wiped clean out of sight.
void PlayAreaSandwish::MaskingBreadUp()
{
    onSecondSlice = true;
    sliceButter.hide();
    knife.setPicture("knife1Butter.png");
    bringInSlice(1.5s);
}
} // namespace sandwich

#pragma once

#include "dishes/sandwich/Bread.h"
#include "dishes/sandwich/Step.h"
#include "kit/DishScreen.h"
#include "kit/Spreader.h"

namespace sandwich
{
/// The sandwich's first screen, where two slices of bread are buttered, one after the other.
class PlayAreaSandwish final : public DishScreen
{
public:
    PlayAreaSandwish();

private:
    void begin() override;
    void TouchOnSprite() override;
    void onTouchesMoved(Vec2 finger) override;
    void CompleteedTask() override;
    void HandMoveCall() override;

    Spreader makeSpreader();
    void bringInSlice(Seconds time);
    void dipKnife();
    void CallMoveKnifForPastButter();
    void CaptureState();
    void finishSlice();
    void clearTable();
    void MaskingBreadUp();

    const Mapping byPlate = about({400, 290});
    const Mapping byBowl = about({790, 290});
    const Mapping offToTheLeft = about({-300, 290});

    Sprite& butterBowl = add({.picture = "Kachup_Butter_bowl3.png"});
    Sprite& chipsPlate = add({.picture = "Aloo_Dish_Chips.png", .at = offToTheLeft(-300, 270), .scale = 1.3});
    Sprite& breadSlice = add({.picture = breadPicture, .at = offToTheLeft(-300, 290), .scale = 0.8});
    /// Stays on the slice once it is done.
    Sprite& sliceButter = addTo(breadSlice, {.picture = "bread_butter.png", .at = spreadOnSlice, .hidden = true});
    /// Waits under the canvas to be rubbed into view.
    Sprite& butterLayer = add({.picture = "bread_butter.png", .at = byPlate(400, 310), .scale = 0.8, .hidden = true});
    Sprite& knife = add({.picture = "knife1Butter.png", .scale = 0.7});
    /// The loaded knife, which lies flat and follows the finger.
    Sprite& butterKnife = add({.picture = "knife_butter.png", .scale = 0.8, .z = 16, .rotation = 90, .hidden = true});
    Spreader spreader = makeSpreader();
    bool onSecondSlice = false;
};
} // namespace sandwich

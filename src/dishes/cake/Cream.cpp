/*
 * Covers the cake with cream. The pan turns into a stand, the child picks a cream from the panel,
 * and a tap on the tool puts a picture of the bare cake on the canvas over the finished one.
 * Rubbing then uncovers the creamed cake, and once every marker has been met the canvas goes and
 * the decoration begins. The choice sets the tool, the bowl and the finished cake together, so
 * they always match.
 */
#include "dishes/cake/CakeScreen.h"

#include <tuple>

namespace cake
{
namespace
{
constexpr Assortment creams{"DeskCream_", 5, 0.6f};

// The points lie all over the cake, and each must be met before the cream counts as done. They are
// placed through onStand, so they keep to the cake in any window.
constexpr Marker creamMarkers[] = {{{446, 431}}, {{534, 441}}, {{597, 441}}, {{661, 429}}, {{711, 409}},
                                   {{717, 351}}, {{683, 296}}, {{629, 290}}, {{560, 286}}, {{498, 290}},
                                   {{442, 308}}, {{402, 341}}, {{408, 389}}, {{474, 389}}, {{530, 395}},
                                   {{591, 393}}, {{647, 371}}, {{599, 333}}, {{538, 335}}, {{478, 314}}};
} // namespace

CakeScreen::Cream CakeScreen::makeCream()
{
    // Made ahead of the rest because both the Cream and its spreader refer to this one sprite.
    Sprite& creamTool = add({.picture = "Cream_tool1.png", .z = 150, .hidden = true});
    return {.creamBowlBack = add({.picture = "Bolw_Cake1.png", .hidden = true}),
            .creamBowlFill = add({.picture = "Cream_Bolw1.png", .hidden = true}),
            .creamBowlFront = add({.picture = "Bolw_Cake2.png", .hidden = true}),
            .creamTool = creamTool,
            .spreader = {.canvas = canvas,
                         .tool = creamTool,
                         .toolOffset = fit(-90, -60),
                         .brush = canvas.addBrush("Eat.png", 0.75),
                         .brushOffset = fit(-180, -120),
                         .probe = addProbe({.picture = "Dummy_1_1.png"}),
                         .markers = {*this,
                                     {.markers = creamMarkers,
                                      .place = onStand,
                                      .picture = "Dummy_1_1.png",
                                      .scale = 0.5,
                                      .marking = Marking::FirstMetStillUnmarked}}}};
}

void CakeScreen::setOutStand()
{
    // The same sprite goes on as the stand, so the cake, its child, comes along and only needs a
    // new place in the stand's space.
    pan.cakePanFront.hide();
    pan.cakePan.setPicture("Cake_Stand.png");
    pan.cakePan.setPosition(onStand(568, 275));
    pan.cakePan.setZ(1);
    pan.cakeSprite.setPicture(flavour.onStand);
    pan.cakeSprite.setPosition({216, 210});
    itemPanel.bringIn(creams, 1s);
}

bool CakeScreen::tapCream()
{
    if (step != ChoosingCream)
        return false;
    // The step stays at ChoosingCream after a choice, so another cream may be picked until the
    // tool is tapped.
    if (itemPanel.tap([this](int choice) { chooseCream(choice); }))
        return true;
    if (!tapped(cream.creamTool))
        return false;
    step = SpreadingCream;
    itemPanel.takeAway();
    CaptureState();
    return true;
}

void CakeScreen::chooseCream(int choice)
{
    cream.creamTool.setPicture(numbered("Cream_tool", choice));
    cream.creamBowlFill.setPicture(numbered("Cream_Bolw", choice));
    finishedCake.setPicture(numbered("Cream", choice));

    // Touch stays off while the bowl and tool slide in, and the tool's timeline gives it back.
    // Both start from the left on every choice, so a second cream makes the same entrance.
    TouchEnable(false);
    cream.bowl.setPosition(at(-500, 234));
    cream.bowl.animate().show().moveTo(at(160, 234), 0.5s);
    cream.creamTool.setPosition(at(-430, 320));
    cream.creamTool.animate().show().moveTo(at(160, 234) + fit(70, 86), 0.5s).then(unlock());
}

/// The bare cake goes onto the canvas, and the creamed one waits beneath it to be rubbed into view.
void CakeScreen::CaptureState()
{
    // The capture must come before the cake is hidden, or the canvas would lack the bare cake that
    // is to be rubbed away. The tool is left out, as it has to move freely.
    canvas.CaptureState({background, pan.cakePan, cream.creamBowlBack, cream.creamBowlFill, cream.creamBowlFront});
    pan.cakeSprite.hide();
    finishedCake.show();
}

// Taking brushOffset away from the finger cancels the offset that the spreader adds. At a scale of
// 1, a finger at (560, 340) is passed on as (740, 460), and the brush lands on (560, 340) again.
void CakeScreen::spreadCream(Vec2 finger)
{
    // The blade is so far from the finger that a child who rubs the cake itself would never reach its far side.
    // So the finger spreads cream too, as if a second blade lay under it.
    if (finishedCake.covers(finger))
        std::ignore = cream.spreader.stroke(finger - cream.spreader.brushOffset);
    // The stroke for the real finger comes second, so that the tool is left at its proper distance
    // from the finger.
    std::ignore = cream.spreader.stroke(finger);
    if (cream.spreader.markers.allMarked())
        finishCream();
}

void CakeScreen::finishCream()
{
    // Leaving SpreadingCream stops onTouchesMoved() from calling spreadCream(), so this runs only
    // once.
    playStep(CreamDone);
    canvas.hide();
    cream.bowl.animate().moveTo(at(-500, 234), 1s).hide();
    // The decoration waits for the tool to slide off, which takes as long as the bowl.
    cream.creamTool.animate().moveTo(at(-500, 320), 1s).hide().then([this] { StartDecoration(); });
}
} // namespace cake

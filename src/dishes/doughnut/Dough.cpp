/*
 * Adds egg and milk to the bowl and hands the mixture to the whisk. callEgg and callMilk bring an
 * item in and set its step; tapEgg and tapMilk use it. The milk is a chain of callbacks: the
 * bottle travels, ChngMilk_Btl tilts it and fills the bowl, and ChngMilk_Btl_2 rights it and ends
 * the step. After callWhisk, stirDough passes the finger on to the mixer.
 */
#include "dishes/doughnut/DoughnutScreen.h"
#include "dishes/stations/EggToss.h"

namespace doughnut
{
DoughnutScreen::Dairy DoughnutScreen::makeDairy()
{
    // The egg is hidden because it appears at once, while the milk is present at opacity 0 because
    // it fades in.
    return {.eggInBowl = station.addToBowl({.picture = "bowl_egg0.png", .at = at(562, 268), .hidden = true}),
            .milkInBowl = station.addToBowl({.picture = "eggMix1.png", .at = at(562, 268), .opacity = 0}),
            .eggTray = add({.picture = "burger_screen1_item6.png", .at = at(1450, 355), .hidden = true}),
            .milkBottle = add({.picture = "MilkBottol_1.png", .at = at(-500, 355), .hidden = true})};
}

void DoughnutScreen::callEgg()
{
    playStep(AwaitEgg);
    dairy.eggTray.animate().show().moveTo(at(930, 355), 0.8s).then(unlock(), hint());
}

bool DoughnutScreen::tapEgg()
{
    if (!tapped(dairy.eggTray, AwaitEgg))
        return false;
    step = CrackingEgg;
    hand.hide();
    CallSound("10 - tools selcet.mp3");
    EggToss{.eggTray = dairy.eggTray, .eggInBowl = dairy.eggInBowl, .from = at(930, 350), .over = byBowl(568, 450)}
        .play(*this);
    return true;
}

void DoughnutScreen::callMilk()
{
    playStep(AwaitMilk);
    // Touch is unlocked at 0.8s, when the tray is gone, but the bottle arrives only at 1.6s. It
    // can thus be tapped on its way in, which is why tapMilk stops its animations: the hint would
    // otherwise still come during the pour.
    dairy.eggTray.animate().moveTo(at(1450, 355), 0.8s).then(unlock());
    dairy.milkBottle.animate().wait(0.8s).show().moveTo(at(152, 268), 0.8s).then(hint());
}

bool DoughnutScreen::tapMilk()
{
    if (!tapped(dairy.milkBottle, AwaitMilk))
        return false;
    playStep(AwaitMilk); // nothing unlocks touch again before the milk is poured
    dairy.milkBottle.stopAnimations();
    dairy.milkBottle.animate().moveTo(byBowl(450, 430), 1s).then([this] { ChngMilk_Btl(); });
    return true;
}

void DoughnutScreen::ChngMilk_Btl()
{
    const std::vector<std::string> flow{"milk0.png", "milk1.png", "milk2.png"};
    dairy.milkBottle.setPicture("MilkBottol_2.png");
    // Three timelines start together here. The milk in the bowl is full at 0.5 + 1.5 = 2s, and
    // then egg and water are hidden; the bottle is righted later, at 0.5 + 2 = 2.5s.
    dairy.milkBottle.animate().rotateTo(60, 0.5s).wait(2s).then([this] { ChngMilk_Btl_2(); });
    Timeline& stream = dairy.milkStream.animate().wait(0.5s).show().wait(0.1s).then(sound("add_water.mp3"));
    stream.frames(flow, 0.2s).frames(flow, 0.2s).hide();
    dairy.milkInBowl.animate().wait(0.5s).fadeTo(255, 1.5s).then([this] { Chng_WaterPam(); });
}

void DoughnutScreen::Chng_WaterPam()
{
    // The picture of the milk has the yolk in it.
    Group{dairy.eggInBowl, station.waterHeap}.hide();
}

void DoughnutScreen::ChngMilk_Btl_2()
{
    // Set before the bottle goes back, so that the finishStep below finds MilkPoured and no longer
    // AwaitMilk.
    step = MilkPoured;
    dairy.milkBottle.setPicture("MilkBottol_1.png");
    dairy.milkBottle.setRotation(0);
    dairy.milkBottle.animate().moveTo(at(152, 268), 0.5s).then(finishStep());
}

void DoughnutScreen::callWhisk()
{
    TouchEnable(false);
    dairy.milkBottle.animate().moveTo(at(-500, 355), 0.8s);
    const std::vector<MixingPhase> phases{{5, {"eggMix2.png", "eggMix3.png", "eggMix4.png"}},
                                          {60, {"eggMix4.png", "eggMix5.png"}},
                                          {120, {"eggMix6.png", "eggMix5.png"}}};
    mixer.bringInWhisk(phases, 0s, 1.5s).then(finishStep());
}

void DoughnutScreen::stirDough(Vec2 finger)
{
    // The heap and the table change only when stir returns true; until then a call just passes the
    // finger on.
    if (!mixer.stir(finger))
        return;
    station.flourHeap.setPicture("eggMix7.png");
    table.flourTheTable();
}
} // namespace doughnut

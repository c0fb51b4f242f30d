#pragma once

#include "dishes/doughnut/Ring.h"
#include "dishes/doughnut/Step.h"
#include "dishes/stations/DoughMixer.h"
#include "dishes/stations/GasStove.h"
#include "dishes/stations/RollingTable.h"
#include "kit/EatingStage.h"

#include <vector>

namespace doughnut
{
/// The doughnuts: a dough with egg and milk, four rings cut from it, the frying pan, the sugar, and eating.
/// Each stage has its own source file.
class DoughnutScreen final : public DishScreen
{
public:
    DoughnutScreen();

private:
    struct Dairy
    {
        Sprite& eggInBowl;
        Sprite& milkInBowl;
        Sprite& eggTray;
        Sprite& milkBottle;
        Sprite& milkStream = addTo(
            milkBottle, {.picture = "milk0.png", .at = {160, 200}, .rotation = -60, .flipped = true, .hidden = true});
    };

    struct Fryer
    {
        Sprite& stoveSwitchArea; ///< much larger than the knob
        GasStove stove;
        Sprite& panBack;
        Sprite& panOil;
        Sprite& panFront;
        Group pan{panBack, panOil, panFront};
        Sprite& bubbles;
        OilCruet oil;
        Sprite& drainDish;
        Sprite& strainer;
        Node* smoke = nullptr; ///< from the first doughnut's landing until the stove is turned off
    };

    struct Sugaring
    {
        Sprite& servingPlate;
        Group sugarBowl;
    };

    void TouchOnSprite() override;
    void onTouchesMoved(Vec2 finger) override;
    void CompleteedTask() override;
    void HandMoveCall() override;
    void InstructionCall() override;
    [[nodiscard]] BurstStyle burstStyle(std::string_view /*plist*/) const override { return station.burstStyle(); }

    /// True if the present tap is on the node at the awaited step. It then clicks, and the next step plays.
    bool accept(const Node& node, Step awaited, Step next);
    /// Accepts a tap on a ring that is in this state, and moves the ring on to the next. Null if there is none.
    Ring* takeRing(Step awaited, Ring::State from, Ring::State to);
    [[nodiscard]] bool allRingsAre(Ring::State wanted) const;
    [[nodiscard]] Group allRings() const;

    // Dough.cpp
    Dairy makeDairy();
    void callEgg();
    bool tapEgg();
    void callMilk();
    bool tapMilk();
    void ChngMilk_Btl();
    void Chng_WaterPam();
    void ChngMilk_Btl_2();
    void callWhisk();
    void stirDough(Vec2 finger);

    // Cutting.cpp
    std::vector<Ring> makeRings();
    void callCutter(Seconds time);
    bool tapCutter();
    void ChangFlour_Pam(std::size_t cut);
    void clearSheet();
    void ExtraPuriHide();

    // Frying.cpp
    Fryer makeFryer();
    void StoveShow();
    bool tapFryer();
    void lightStove();
    void pourOil();
    void OilBottolReset();
    void dropInOil(Ring& ring);
    void ChngPuriOrder(Ring& ring);
    void startSmoke();
    void FryPuri();
    void DishShow();
    void scoop();
    void ChngZaro();
    void clearStove();

    // Coating.cpp
    Sugaring makeSugaring();
    void ShoePlate();
    bool tapFriedRing();
    void FlipPuri(Ring& ring);
    void DoughnutCmplt();
    Meal describeMeal();

    /// Everything from the rolled sheet on is placed by this, so that it holds together on any window.
    const Mapping place = centred.shiftedIf(layout.isTabletWithSide({1024, 2048, 1536, 768}), {0, 70});
    const Mapping byBowl = about({568, 280});
    DoughStation station{*this,
                         {.bowlBack = "Big_Bowl1.png", .bowlFront = "Big_Bowl1_2.png", .water = "Water1111.png"}};
    Dairy dairy = makeDairy();
    DoughMixer mixer{*this, station};
    RollingTable table{*this,
                       station,
                       {.lump = "Flour_Rolling1.png",
                        .flatter = {"Flour_Rolling2.png", "Flour_Rolling3.png", "Flour_Rolling4.png"},
                        .landsInMiddle = true}};
    Sprite& sheet = station.flourHeap; ///< what the dough is called once it is flat
    Sprite& cutter = add({.picture = "Flour_Cut.png", .at = place(-500, 292), .z = 5, .hidden = true});
    std::vector<Ring> rings = makeRings();
    Fryer fryer = makeFryer();
    Sugaring sugaring = makeSugaring();
    EatingStage eating{*this, describeMeal()};
};
} // namespace doughnut

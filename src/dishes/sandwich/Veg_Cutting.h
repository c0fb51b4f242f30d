/*
 * Holds the sprites and the state of the whole screen, while the methods that play it are grouped
 * by stage. Most members are built by initialisers that use members above them, so the order of
 * declaration is part of the logic. Play then runs through step up to Closed, and after that the
 * flags of each stick tell how far the dish has come.
 */
#pragma once

#include "dishes/sandwich/Bread.h"
#include "dishes/sandwich/Step.h"
#include "dishes/sandwich/VegetablePanel.h"
#include "kit/EatBanner.h"
#include "kit/EatingStage.h"

namespace sandwich
{
/// The sandwich's second screen: vegetables, cheese, the top slice, four sticks, the cut, and eating.
class Veg_Cutting final : public DishScreen
{
public:
    Veg_Cutting();

private:
    struct Cheese
    {
        Sprite& cheeseBowl;
        Sprite& cheeseSlice; ///< in the air
        Sprite& cheeseLayer; ///< on the bread
        bool poured = false;
    };

    struct Stick
    {
        static constexpr int none = 0;

        Sprite& sprite;
        Vec2 place;
        // Set at the tap on an icon, before the stick flies, so the place counts as filled at
        // once. The second icon gives 2, which also picks stick2.png and later stick2_Cut.png.
        int kind = none; ///< the number of the icon that filled this place
        bool landed = false;
        // May be set while landed is still false, since a flying stick can be pushed too.
        bool pushed = false;
    };

    struct Sticks
    {
        std::vector<Sprite*> stickIcons;
        Sprite& stickMarker;
        // Filled once, in makeSticks. Animation callbacks keep references to its elements, so it
        // must not grow or be reordered afterwards. Places are filled from front to back, which is
        // why allSticksPlaced looks at the last one alone.
        std::vector<Stick> stickSlots{};
    };

    struct Halves
    {
        Sprite& left;
        Sprite& right;
        Group both{left, right};
    };

    void TouchOnSprite() override;
    void InstructionCall() override;

    // Filling.cpp
    static Sprite& addSpread(Sprite& slice);
    bool tapVegetables();
    void finishVegetables();
    Cheese makeCheese();
    void InstructionCall1();
    bool tapCheese();
    void CheesCompleted();
    bool tapTopSlice();

    // Sticks.cpp
    Sticks makeSticks();
    void CallStick();
    void LoadPin();
    void hideStickMarker() const;
    [[nodiscard]] const Stick* dueStick() const;
    void pointAtDueStick();
    bool tapStickIcon();
    [[nodiscard]] bool isPaintedUnderFinger(const Stick& stick) const;
    Stick* paintedStickTapped();
    [[nodiscard]] bool landedStickTapped() const;
    bool tapStick();
    [[nodiscard]] bool allSticksPlaced() const;

    // Eating.cpp
    Halves makeHalves(Vec2 left, Vec2 right, double scale, int z);
    void CallCutting_Sandwish();
    void partHalves();
    Meal describeMeal();
    void layTable();

    // Stands first because the makers of the cheese, the knife and the halves below already call
    // it.
    const Mapping byBread = about({568, 260});

    Sprite& stickPanel = add({.picture = "Penel.png", .at = at(568, 550), .hidden = true});
    Sprite& bottomSlice = add({.picture = breadPicture, .at = at(568, 260)});
    Sprite& bottomSpread = addSpread(bottomSlice);
    Sprite& topSlice = add({.picture = breadPicture, .at = at(-200, 353), .hidden = true});
    Sprite& topSpread = addSpread(topSlice);
    VegetablePanel vegetables{*this, bottomSlice, [this] { finishVegetables(); }};
    Cheese cheese = makeCheese();
    Sprite& cutKnife = add({.picture = "Cutting_Knif2.png", .at = byBread(677, 495), .hidden = true});
    // Must follow cutKnife, whose z makeSticks sets.
    Sticks sticks = makeSticks();
    Halves cutHalves = makeHalves({581, 308}, {581, 308}, 0.78, 0);
    Sprite& chipsPlate = add({.picture = "Aloo_Dish_Chips.png", .at = at(568, 260), .scale = 1.1, .hidden = true});
    Halves eatHalves = makeHalves({545, 305}, {635, 285}, 0.6, 1);
    EatBanner banner{*this, at(568, 850)};
    // Must follow chipsPlate and eatHalves, which describeMeal hands over.
    EatingStage eating{*this, describeMeal()};
};
} // namespace sandwich

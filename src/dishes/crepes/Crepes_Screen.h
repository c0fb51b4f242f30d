/*
 * Holds the sprites and stages of the crepes screen. Taps, finished animations and hints enter
 * through the overrides and are passed on to the stage methods, which share the step, the station
 * and the sprite groups below. The members at the end are built in the order of declaration, and
 * many use those above them, so their order must be kept.
 */
#pragma once

#include "dishes/crepes/Step.h"
#include "dishes/stations/BatterSpoon.h"
#include "dishes/stations/GasStove.h"
#include "kit/EatingStage.h"

namespace crepes
{
/// The crepes: batter, the pan, two fillings, two folds, and eating, all by single taps.
/// Each stage has its own source file.
class Crepes_Screen final : public DishScreen
{
public:
    Crepes_Screen();

private:
    /// What the ingredients become in the bowl.
    struct Mixture
    {
        // Only the bowl is given when a Mixture is made. It has to stay first, because the sprites
        // after it are attached to it by their default initializers, which run in this order.
        Sprite& bowl;
        Sprite& batter = addTo(bowl, {.picture = "Big_Bowl_Flour1.png", .at = {236, 110}, .scale = 0}); ///< flour first
        // What is poured or shaken starts at scale 0 and can grow, while yolks and butter start
        // hidden at full size.
        Sprite& milk = addTo(bowl, {.picture = "Macaroni_Milk.png", .at = {236, 130}, .scale = 0});
        Sprite& firstYolk = addTo(bowl, {.picture = "Big_Bowl_egg.png", .at = {176, 110}, .hidden = true});
        Sprite& secondYolk = addTo(bowl, {.picture = "Big_Bowl_egg.png", .at = {296, 105}, .hidden = true});
        Sprite& firstButter = addTo(bowl, {.picture = "Big_Bowl_Cheese.png", .at = {176, 110}, .hidden = true});
        Sprite& secondButter = addTo(bowl, {.picture = "Big_Bowl_Cheese.png", .at = {296, 105}, .hidden = true});
        Sprite& sugar = addTo(bowl, {.picture = "Pizza_Bowl_Sugar.png", .at = {236, 60}, .scale = 0});
    };

    struct Hob
    {
        GasStove stove;
        Sprite& pan;
        // Attached to the pan, as the batter is, so both travel with it when it leaves.
        Sprite& oilInPan = addTo(pan, {.picture = "HotDog_Oil_Pan4.png", .at = {275, 75}, .scale = 0, .opacity = 100});
        Sprite& batterInPan = addTo(pan, {.picture = "Pan1_Flore.png", .at = {275, 75}, .scale = 0});
        OilCruet oil;
    };

    struct Table
    {
        Sprite& plate;
        // The crepe and its fillings belong to the plate and slide in with it. The finished crepe
        // is a sprite of its own that takes over at the second fold.
        Sprite& crepe = addTo(plate, {.picture = "Animation_Flore_8.png", .at = {240, 155}, .scale = 0.7});
        Sprite& chocolate = addTo(plate, {.picture = "Crepes_2.png", .at = {240, 165}, .scale = 0});
        Sprite& strawberries = addTo(plate, {.picture = "Crepes_3.png", .at = {240, 165}, .scale = 0});
        Sprite& finishedCrepe;
        Sprite& bowlBack;
        // One bowl serves both fillings: callFilling changes this picture between the two visits.
        Sprite& fillingInBowl = addTo(bowlBack, {.picture = "Bowl_Crepes_2.png", .at = {100, 72}});
        Sprite& bowlFront;
        // Moves and tilts both halves as one, so it can only be built after them.
        Group fillingBowl{bowlBack, bowlFront};
    };

    void begin() override;
    void TouchOnSprite() override;
    void CompleteedTask() override;
    void HandMoveCall() override;
    void InstructionCall() override;
    void Ads_LoadingCall() override;

    // Batter.cpp
    bool tapIngredient();
    void whiskBatter();

    // Cooking.cpp
    Hob makeHob();
    void callStove();
    bool tapHob();
    void lightStove();
    void callPan();
    void pourOil();
    void spoonBatter();
    void cookCrepe();
    void clearHob();

    // Filling.cpp
    Table makeTable();
    void plateCrepe();
    void callFilling(std::string_view picture);
    bool tapFilling();
    Timeline& tipFilling(Sprite& onCrepe);
    bool tapCrepe();

    // Eating.cpp
    Meal describeMeal();

    // The station is built with this mapping, and the hob, the table and the meal use it too.
    const Mapping place = layout.keepingAspect(245);
    BatterStation station{*this, {.place = place, .bowlBack = "Pan_Mix.png", .bowlFront = "Pan_Mix1.png"}};
    Mixture mixture{station.bowlBack};
    BatterStation::Vessel milkJug = station.addMilkJug();
    Sprite& butterBowl = station.addWaiting("CheeseBowl_2.png", batter::right);
    Sprite& sugarBowl = station.addWaiting("Sugar.png", batter::right);
    // makeHob asks the station for its places beyond the sides, so the station must exist by now.
    Hob hob = makeHob();
    BatterSpoon spoon{*this, station};
    Table table = makeTable();
    // describeMeal refers to sprites of the table, which therefore has to be made before.
    EatingStage eating{*this, describeMeal()};
};
} // namespace crepes

/*
 * Declares the state of one cooking scene and the steps that work on it. The sprites are made
 * while the members are initialised, many at scale 0, hidden or fully transparent until a step
 * reveals them. Small structs group the sprites that belong together, and refer to them rather
 * than hold them. Control enters through the overridden hooks, and the members are built in the
 * order of their declaration, many from those above them.
 */
#pragma once

#include "dishes/stations/BatterSpoon.h"
#include "dishes/waffles/Step.h"
#include "engine/ProgressBar.h"
#include "kit/EatingStage.h"

namespace waffles
{
/// The waffles: a dry mix, a wet batter, the iron, syrup, and eating, all by single taps.
/// Each stage has its own source file.
class Waffles_Screen final : public DishScreen
{
public:
    Waffles_Screen();

private:
    /// What the ingredients become in the bowl.
    struct Mixture
    {
        // Comes first because every default below adds its sprite to it: `mixture` is given only
        // this field, and the rest follow from it.
        Sprite& bowl;
        Sprite& dryMix = addTo(bowl, {.picture = "Big_Bowl_Flour1.png", .at = {220, 110}, .scale = 0}); ///< flour first
        Sprite& batter = addTo(bowl, {.picture = "Macaroni_Milk.png", .at = {220, 80}, .scale = 0});    ///< milk first
        // Unlike the other ingredients, the yolks have a scale of 0.8 from the start and are only
        // hidden, so they need to be shown, not grown.
        Sprite& firstYolk =
            addTo(bowl, {.picture = "Big_Bowl_egg.png", .at = {196, 100}, .scale = 0.8, .hidden = true});
        Sprite& secondYolk =
            addTo(bowl, {.picture = "Big_Bowl_egg.png", .at = {276, 95}, .scale = 0.8, .hidden = true});
        Sprite& syrup = addTo(bowl, {.picture = "Pan_Soya_sauce.png", .at = {236, 110}, .scale = 0});
        Sprite& sugar = addTo(bowl, {.picture = "Pizza_Bowl_Sugar.png", .at = {236, 60}, .scale = 0});
        Sprite& salt = addTo(bowl, {.picture = "Waffles_salt1.png", .at = {150, 80}, .scale = 0});
        Sprite& vanilla = addTo(bowl, {.picture = "bowl_vanilla_New.png", .at = {210, 80}, .scale = 0});
    };

    struct Iron
    {
        Sprite& body;
        Sprite& lights = addTo(body, {.picture = "Waffles_Oven_Light_1.png", .at = {187, 218}, .hidden = true});
        Sprite& oil = addTo(body, {.picture = "Oven_Oil.png", .at = {187, 218}, .opacity = 0});
        Sprite& firstWaffle = addTo(body, {.picture = "Waffles_Oven_Flur1.png", .at = {115, 125}, .scale = 0});
        Sprite& secondWaffle = addTo(body, {.picture = "Waffles_Oven_Flur2.png", .at = {222, 97}, .scale = 0});
        // Stands after the two sprites that it groups, since fields are initialised in this order.
        Group waffles{firstWaffle, secondWaffle};
    };

    struct Oil
    {
        // Braces fill the fields in order, so an initialiser written there for bowlFront runs
        // after inBowl has been added to bowlBack.
        Sprite& bowlBack;
        Sprite& inBowl = addTo(bowlBack, {.picture = "Butter_Pan4.png", .at = {97, 95}, .scale = 0.65});
        Sprite& bowlFront;
        Sprite& brush;
        Group bowl{bowlBack, bowlFront};
    };

    struct Clock
    {
        Sprite& frame;
        engine::ProgressBar& bar;
        int bakeTicks = 0;
    };

    // Both fields are references, so a copy names the same two sprites, and even a const Waffle,
    // as pourOver() takes it, lets them be changed.
    struct Waffle
    {
        Sprite& sprite;
        Sprite& syrup = addTo(sprite, {.picture = "Waffles_Finel1.png", .at = {140, 105}, .scale = 0});
    };

    struct Table
    {
        Sprite& plate;
        Waffle first;
        Waffle second;
        Group waffles{first.sprite, second.sprite};
    };

    void begin() override;
    void TouchOnSprite() override;
    void CompleteedTask() override;
    void HandMoveCall() override;
    void InstructionCall() override;
    void Ads_LoadingCall() override;

    // Batter.cpp
    BatterStation::Vessel makeVanilla();
    bool tapDryIngredient();
    void mixDry();
    void takeBowlAway();
    void bringBowlBack();
    bool tapWetIngredient();
    void mixWet();

    // Iron.cpp
    Oil makeOil();
    void callIron();
    bool tapIron();
    void oilIron();
    void spoonSecondWaffle();
    void clearBowls();

    // Baking.cpp
    Clock makeClock();
    void shutIron();
    void TimerMain_CallDecrease_1();
    void openIron();

    // Serving.cpp
    Table makeTable();
    void plateWaffles();
    bool tapTopping();
    Timeline& pourOver(const Waffle& waffle, Vec2 point);
    void topSecondWaffle();
    Meal describeMeal();

    // From here on the order matters: `station` takes `place`, and `mixture`, the jugs and `spoon`
    // take `station`. A member moved above one that it uses would read it before it is
    // initialised.
    const Mapping place = layout.keepingAspect(245);
    BatterStation station{*this, {.place = place}};
    Mixture mixture{station.bowlBack};
    BatterStation::Vessel milkJug = station.addMilkJug();
    BatterStation::Vessel syrupBottle = station.addSyrupBottle(batter::right);
    Sprite& sugarBowl = station.addWaiting("Sugar.png", batter::right);
    Sprite& saltShaker = station.addWaiting("Nachos_Salt.png", batter::right);
    // makeVanilla() runs in the middle of construction, as do makeTable(), makeOil() and
    // makeClock() below, so each may use only members declared above the one it makes.
    BatterStation::Vessel vanillaBottle = makeVanilla();
    Table table = makeTable();
    Iron iron{add({.picture = "Waffles_Oven.png", .at = station.wings(1350, 400)})};
    Oil oil = makeOil();
    BatterSpoon spoon{*this, station};
    Clock clock = makeClock();
    // Last, so that every other member exists when describeMeal() runs.
    EatingStage eating{*this, describeMeal()};
};
} // namespace waffles

/*
 * Holds the whole state of the pizza game: the stations for the dough, the sprites of each stage
 * and the objects that follow the finger. The stages share the inherited step and a few sprites,
 * above all those in pie, which the sauce, cheese, baking and eating code all move or repaint.
 * Members are built in the order they are declared and several are made from earlier ones, so that
 * order must be kept.
 */
#pragma once

#include "dishes/pizza/Step.h"
#include "dishes/pizza/ToppingPicker.h"
#include "dishes/stations/DoughMixer.h"
#include "dishes/stations/Oven.h"
#include "dishes/stations/RollingTable.h"
#include "kit/EatingStage.h"
#include "kit/NextButton.h"
#include "kit/Spreader.h"

namespace pizza
{
/// The pizza: dough, sauce, cheese, toppings, the oven, and eating. Each stage has its own source file.
class PizzaScreen final : public DishScreen
{
public:
    PizzaScreen();

private:
    struct Pie
    {
        Sprite& pizzaPanBase;
        Sprite& pizzaPanTop;
        Sprite& pizzaSurface; ///< the sauced pizza, which carries the cheese and the toppings
        // Its initialiser uses pizzaSurface, which therefore has to be declared above it; the
        // groups below depend on the order in the same way.
        Sprite& cheeseLayer = addTo(pizzaSurface, {.picture = "New_Pizza_Cheese.png", .at = {251, 183}, .scale = 0});
        Group pan{pizzaPanBase, pizzaPanTop};
        // Listed from bottom to top, with the pizza between the two halves of the pan.
        Group layers{pizzaPanBase, pizzaSurface, pizzaPanTop};
    };

    // The spreader is given the same sprite as sauceSpoon for its tool, so stroking moves the
    // spoon seen here.
    struct Sauce
    {
        Group sauceBowl;
        Sprite& sauceSpoon;
        Spreader spreader;
    };

    struct Cheese
    {
        Sprite& cheeseBowl;
        Sprite& cheeseInBowl = addTo(cheeseBowl, {.picture = "New_Pizza_Cheese_Bowl.png", .at = {94, 65}});
        Sprite& cheeseBowlFront;
        Group bowl{cheeseBowl, cheeseBowlFront};
        // Empty until throwCheeseBits() adds the shreds, and kept so that finishCheese() can stop
        // them.
        Group cheeseBits{};
    };

    // Remembers what was chosen along with the sprite, since takeOut() needs the choice to find
    // the baked picture.
    struct PlacedTopping
    {
        Sprite& sprite;
        ToppingChoice choice;
    };

    void TouchOnSprite() override;
    void onTouchesMoved(Vec2 finger) override;
    void CompleteedTask() override;
    void HandMoveCall() override;
    void InstructionCall() override;
    // The particle name is ignored: every burst on this screen takes its style from the station.
    [[nodiscard]] BurstStyle burstStyle(std::string_view /*plist*/) const override { return station.burstStyle(); }

    // Dough.cpp
    Pie makePie();
    void callWhisk();
    void stirDough(Vec2 finger);
    void callPan();
    bool tapBase();
    void carryBase(Vec2 finger);

    // Sauce.cpp
    Sauce makeSauce();
    void callSauce();
    bool tapSpoon();
    void CaptureState();
    void spreadSauce(Vec2 finger);
    void finishSauce();

    // Cheese.cpp
    Cheese makeCheese();
    void callCheese();
    bool tapCheese();
    void DropCheeseOnPizza();
    void throwCheeseBits();
    void finishCheese();

    // Toppings.cpp
    Sprite& makeToppingArea();
    void callToppings();
    bool tapToppings();
    void placeTopping(Vec2 point);
    void finishToppings();

    // Baking.cpp
    bool tapOven();
    Timeline& slidePizza(Seconds delay, Vec2 panPoint, Vec2 surfacePoint, double scale, Seconds time);
    void takeOut();
    void bringToTable();

    // Eating.cpp
    Meal describeMeal();
    void inviteToEat();

    DoughStation station{*this, {.bowlBack = "Pan_Mix.png", .bowlFront = "Pan_Mix1.png"}};
    DoughMixer mixer{*this, station};
    RollingTable table{*this, station, {"Flour_mix_1.png", {"Flour_mix_1.png", "Flour_mix_2.png", "Flour_mix_3.png"}}};
    // A second name for one sprite, not a copy: the picture that stirDough() sets on flourHeap
    // shows on base too.
    Sprite& base = station.flourHeap; ///< what the dough is called once it is flat
    Pie pie = makePie();
    // The target lies close to (320, 325), where callPan() brings the pan, so a base let in there
    // counts as being in the pan.
    const DragAndDrop baseToPan{.item = base,
                                .probe = addProbe({.picture = "Meat_Afterbake_1.png", .scale = 0.5}),
                                .target = addProbe({.picture = "icon_meat3.png", .at = at(320, 310)})};
    Sauce sauce = makeSauce();
    Cheese cheese = makeCheese();
    ToppingPicker picker{*this};
    Sprite& toppingArea = makeToppingArea();
    std::vector<PlacedTopping> placedToppings;
    NextButton nextButton{*this, at(1097, 275)};
    Oven oven{*this, {.form = loadedByHand, .place = centred, .bakingStep = Baking}};
    // describeMeal() reads pie, so this must stay below it.
    EatingStage eating{*this, describeMeal()};
};
} // namespace pizza

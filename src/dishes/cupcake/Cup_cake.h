/*
 * Holds the state of one cupcake screen, from the empty bowl to the decorated cake. The ingredient
 * methods work in pairs: one brings a thing in and sets the step that awaits it, and another uses
 * it up when it is tapped. Batter, baking and decorating follow and share the cupcake sprites.
 * Sprites are held by reference and built in the member initialisers, so the order of declaration
 * is also the order of construction.
 */
#pragma once

#include "dishes/cupcake/DecorationPanels.h"
#include "dishes/cupcake/Step.h"
#include "dishes/stations/Oven.h"

namespace cupcake
{
/// The cupcake: batter, the paper cup, the oven, and decorating for as long as the child likes. It is not eaten.
class Cup_cake final : public DishScreen
{
public:
    Cup_cake();

private:
    struct Bowl
    {
        Sprite& back;
        Sprite& contents; ///< never seen itself
        Sprite& front;
        // The parts of the mixture are made at the start, but hidden or at scale 0; pouring and
        // dropping only show, grow or move them. As children of contents they are placed in its
        // space, not in the worktop's.
        Sprite& flour = addTo(contents, {.picture = "Bowl_Flour.png", .at = {201, 60}, .scale = 0});
        Sprite& firstEgg = addTo(contents, {.picture = "Big_Bowl_egg.png", .at = {146, 108}, .hidden = true});
        Sprite& secondEgg = addTo(contents, {.picture = "Big_Bowl_egg.png", .at = {251, 108}, .hidden = true});
        Sprite& firstButter = addTo(contents, {.picture = "Chees.png", .at = {151, 108}, .hidden = true});
        Sprite& secondButter = addTo(contents, {.picture = "Chees.png", .at = {241, 108}, .hidden = true});
        Sprite& vanilla = addTo(contents, {.picture = "Cupcake_Bowl_vanilla.png", .at = {201, 60}, .scale = 0});
        /// The water, which becomes the batter.
        Sprite& liquid = addTo(contents, {.picture = "CapeCapeWater.png", .at = {196, 23}, .scale = 0});
        // Only the visible halves slide in from the left. The contents already stand in their
        // place, so they are left out of this group.
        Group halves{back, front};
        Group layers{back, contents, front};
    };

    struct Ingredients
    {
        Sprite& flourPack;
        Sprite& eggBowl;
        Sprite& butterBowl;
        Sprite& vanillaBack;
        Sprite& vanillaFront;
        Sprite& waterCupBack;
        Sprite& waterCupFront;
        // These initialisers use members declared above them, so a container must stay declared
        // before what it holds.
        Sprite& vanilla = addTo(vanillaBack, {.picture = "Vanilla.png", .at = {120, 75}});
        Sprite& water = addTo(waterCupBack, {.picture = "cup2_water.png", .at = {70, 109}});
        Sprite& waterStream =
            addTo(waterCupFront, {.picture = "water1.png", .at = {-89, 180}, .rotation = 80, .hidden = true});
        Group vanillaBowl{vanillaBack, vanillaFront};
        Group waterCup{waterCupBack, waterCupFront};
    };

    struct Cupcake
    {
        Sprite& dish; ///< in the oven, its picture includes the cupcake
        Sprite& cupBack;
        Sprite& cupFront;
        Sprite& batter = addTo(cupBack, {.picture = "Cup_1After1.png", .at = {88, 69}, .scale = 0.2});
        Sprite& cream = addTo(cupBack, {.picture = "Deco_Cream11.png", .at = {88, 160}, .hidden = true});
        Group cup{cupBack, cupFront};
        // Done shrinks and hides just this group, and starting again restores it; the paper cup
        // stays as it is. The toppings are children of the cream, so they scale with it.
        Group filling{batter, cream};
        Group layers{dish, cupBack, cupFront};
    };

    // How one powder is poured: the container is carried to over, the burst of powder starts at
    // lip, and the heap in the bowl grows to heapScale. Both points are in worktop coordinates.
    struct PowderPour
    {
        Vec2 over;
        Vec2 lip;
        const char* plist;
        float heapScale;
    };

    /// Where each thing waits for its tap.
    static constexpr Vec2 waitingPoint{985, 300};

    void begin() override { CallAllItem(); }
    void TouchOnSprite() override;
    void CompleteedTask() override;
    void HandMoveCall() override;
    void InstructionCall() override;

    // Points beyond the edges of any window, in line with the worktop's design points.
    [[nodiscard]] Vec2 offLeft(float y) const { return layout.wingsOf(worktop)(-300, y); }
    [[nodiscard]] Vec2 offRight(float y) const { return layout.wingsOf(worktop)(1350, y); }
    // Only x follows the worktop; y comes from the screen's own mapping.
    [[nodiscard]] Vec2 offBottom() const { return {worktop(568, 0).x, at(0, -200).y}; }

    // Ingredients.cpp
    Bowl makeBowl();
    Ingredients makeIngredients();
    void CallAllItem();
    void offer(const Group& item, Step awaited, Seconds delay, Seconds time);
    void take(const Group& item, Step next);
    // Appends to the timeline it is given and returns it, so that the caller can add what follows
    // the departure.
    Timeline& putAway(Timeline& way, float tilt, Seconds leg);
    bool tapIngredient();
    void pourFlour();
    void pourVanilla();
    void pourPowder(const Group& container, Sprite& heap, const PowderPour& pour);
    // The callback cracked runs once the yolk is visible, and decides whether the screen waits for
    // another egg or ends the step.
    void crackEgg(Step next, std::string_view eggsLeft, Vec2 from, Sprite& yolk, Callback cracked);
    void callButter();
    void dropButter();
    void callVanilla();
    void pourWater();

    // Batter.cpp
    Cupcake makeCupcake();
    void callMixer();
    bool tapMixer();
    void carryBowlAway();
    void setOutCup();
    bool tapSpoon();
    void clearTable();

    // Baking.cpp
    void callOven();
    bool tapOven();
    void loadOven();
    void takeOut();

    // Decorating.cpp
    void setOutDecorations();
    bool tapDecorations();
    void decorate(const Decoration& choice);
    bool tapCream();
    void clearToppings();
    void finishCupcake();
    void startAgain();

    /// Everything that is poured, stirred or baked is placed by this, so that it stays together on any window.
    const Mapping worktop =
        layout.keepingAspect(468).shiftedIf(layout.isTabletOfWidth({2048, 1024, 768, 1536}), {0, 90});

    // From here on the order counts: the make methods place things with worktop, which must
    // already be built, and spoonful needs spoon.
    Bowl bowl = makeBowl();
    Ingredients ingredients = makeIngredients();
    Sprite& mixer = add({.picture = "Tool_Mix1.png", .at = offRight(350), .z = 50});
    Cupcake cupcake = makeCupcake();
    Sprite& spoon = add({.picture = "Cup_Spoon1.png", .at = worktop(970, 220), .rotation = -20, .hidden = true});
    Sprite& spoonful = addTo(spoon, {.picture = "Spoon1-1.png", .at = {205, 83}, .scale = 0});
    Oven oven{*this, {.form = loadedByItself, .place = worktop, .bakingStep = AtOven}};
    DecorationPanels panels{*this};
    Sprite& doneButton = add({.picture = "Done.png", .at = at(418, 135), .hidden = true});
    Sprite& resetButton = add({.picture = "Reset.png", .at = at(718, 135), .hidden = true});
    // The toppings lying on the cream, in the order they were placed. clearToppings removes the
    // sprites and empties the list together, so that no pointer to a removed sprite stays behind.
    std::vector<Sprite*> placedToppings;
};
} // namespace cupcake

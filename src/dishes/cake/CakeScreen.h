#pragma once

#include "dishes/cake/ItemPanel.h"
#include "dishes/cake/Step.h"
#include "dishes/stations/DoughMixer.h"
#include "dishes/stations/Oven.h"
#include "kit/EatingStage.h"
#include "kit/NextButton.h"
#include "kit/Spreader.h"

namespace cake
{
/// All that differs between the strawberry cake and the vanilla one: a place on the worktop, and pictures.
struct Flavour
{
    Vec2 home;
    std::string_view bottle, openBottle;
    std::string_view drip; ///< a series of three
    std::string_view inBowl;
    std::string_view batter; ///< a series of four, ever smoother
    std::string_view falling, inPan, baked, onStand;
};

/// The cake: batter, the oven, cream, decorations, and eating. Each stage has its own source file.
class CakeScreen final : public DishScreen
{
public:
    CakeScreen();

private:
    struct Ingredients
    {
        Sprite& eggInBowl;
        Sprite& yogurtInBowl;
        Sprite& eggTray;
        Sprite& yogurtBowl;
        Sprite& yogurtLevel = addTo(yogurtBowl, {.picture = "Bolw_Yogurt.png", .at = {100, 80}});
        Sprite& yogurtBowlFront;
        Sprite& spoon;
        Sprite& spoonful = addTo(spoon, {.picture = "yogurt_spoon.png", .at = {54, 52}, .scale = 0});
        Group yogurt{yogurtBowl, yogurtBowlFront};
    };

    struct Bottle
    {
        const Flavour& flavour;
        Sprite& sprite;
    };

    struct Pan
    {
        Sprite& cakePan; ///< becomes the cake stand
        Sprite& cakeSprite;
        Sprite& cakePanFront;
        Group both{cakePan, cakePanFront};
    };

    struct Cream
    {
        Sprite& creamBowlBack;
        Sprite& creamBowlFill;
        Sprite& creamBowlFront;
        Sprite& creamTool;
        Spreader spreader;
        Group bowl{creamBowlBack, creamBowlFill, creamBowlFront};
    };

    /// The decorations are children of the cake, so that they are hidden and shown with it but keep their own state.
    struct Decorations
    {
        Sprite& creamOverlay;
        Sprite& decoOverlay;
        Sprite& toppingLayer;
        Sprite& toppingTapArea;
        Sprite& categoryPanel;
        std::vector<Sprite*> categoryIcons{};
    };

    enum class Category
    {
        Cakes,
        Icings,
        Figures,
        Toppings
    };

    void TouchOnSprite() override;
    void onTouchesMoved(Vec2 finger) override;
    void CompleteedTask() override;
    void HandMoveCall() override;
    void InstructionCall() override;
    [[nodiscard]] BurstStyle burstStyle(std::string_view /*plist*/) const override { return station.burstStyle(); }

    // Ingredients.cpp
    Ingredients makeIngredients();
    void callIngredients();
    void clearIngredients();
    bool tapEgg();
    void slideSpoon(float x);
    bool tapSpoon();
    void RunYeastPowder();

    // Batter.cpp
    Sprite& makeFlavourInBowl();
    std::vector<Bottle> makeBottles();
    void callBottles();
    bool tapBottle();
    void Chng_Btl(Sprite& bottle);
    void ShowBlender();
    void stirBatter(Vec2 finger);

    // Baking.cpp
    Pan makePan();
    void callPan();
    bool tapBowl();
    void clearBowl();
    void goToOven();
    bool tapOven();
    Timeline& slidePan(Seconds delay, Vec2 point, double scale, Seconds time);
    void leaveOven();

    // Cream.cpp
    Cream makeCream();
    void setOutStand();
    bool tapCream();
    void chooseCream(int choice);
    void CaptureState();
    void spreadCream(Vec2 finger);
    void finishCream();

    // Decoration.cpp
    Decorations makeDecorations();
    void StartDecoration();
    bool tapDecorations();
    bool tapCategory();
    void decorate(int item);
    [[nodiscard]] bool cakeTapped() const;
    void placeTopping();
    void finishDecoration();

    // Eating.cpp
    Meal describeMeal();

    /// For all that belongs on the cake stand, and must stay there in any window.
    const Mapping onStand = about({568, 275});

    DoughStation station{*this,
                         {.bowlBack = "Big_Bowl1.png", .bowlFront = "Big_Bowl1_2.png", .hasSaltAndYeast = false}};
    Sprite& batter = station.flourHeap;
    Ingredients ingredients = makeIngredients();
    Sprite& flavourInBowl = makeFlavourInBowl();
    DoughMixer mixer{*this, station};
    std::vector<Bottle> bottles = makeBottles();
    Flavour flavour{};
    Pan pan = makePan();
    Oven oven{*this, {.form = loadedByHand, .place = centred, .bakingStep = Baking, .onBakingStarts = [this] {
                          pan.cakeSprite.setPicture(flavour.baked);
                      }}};
    ItemPanel itemPanel{*this};
    Sprite& finishedCake = add({.picture = "Cream1.png", .at = onStand(559, 363), .z = 10, .hidden = true});
    Cream cream = makeCream();
    Decorations decorations = makeDecorations();
    Category decoCategory = Category::Cakes;
    int selectedTopping = 1;
    NextButton nextButton{*this, at(820, 185)};
    EatingStage eating{*this, describeMeal()};
};
} // namespace cake

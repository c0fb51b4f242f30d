#pragma once

#include "dishes/stations/DoughStep.h"
#include "kit/Station.h"

struct DoughRecipe
{
    std::string_view bowlBack;
    std::string_view bowlFront;
    std::string_view water = "Water111.png";
    bool hasSaltAndYeast = true; ///< without them, the dish fills those two steps itself
};

/// The opening of the pizza, the cake and the doughnuts: flour, salt, sugar, yeast and water go into a bowl.
/// Every pour ends in the screen's CompleteedTask().
class DoughStation : Station
{
public:
    DoughStation(DishScreen& owner, const DoughRecipe& recipe);

    /// Adds something of the dish's own to the bowl, over what is there and under the front rim.
    Sprite& addToBowl(const Prop& prop);

    /// The bowl slides in, and after it the flour.
    void bringInBowl();
    /// The flour makes way for the other ingredients; then touch comes back and the screen shows its hint.
    void bringInIngredients();
    /// The ingredients leave; then touch comes back and CompleteedTask() runs.
    void clearIngredients();

    /// True if the screen's present tap started a pour.
    bool tap();
    /// Points at the ingredient that is due, if one is.
    void pointAtIngredient();

    /// The salt and sugar are shaken in quickly, so their bursts are short.
    [[nodiscard]] BurstStyle burstStyle() const;

    /// For all that lies in the bowl or is poured into it, and must not miss it in any window.
    const Mapping byBowl = about({568, 280});

    Sprite& rollingTable;
    Sprite& panBack;
    Sprite& flourHeap; ///< becomes the dough
    Sprite& saltHeap;
    Sprite& sugarHeap;
    Sprite& yeastHeap;
    Sprite& waterHeap;
    Sprite& panFront;
    const Group pan{panBack, panFront};
    const Group panWithDough{panBack, flourHeap, panFront};
    /// What mixing makes vanish into the dough.
    Group heaps{saltHeap, sugarHeap, yeastHeap, waterHeap};

private:
    struct BowlPour
    {
        Vec2 over, shake, lip, home;
    };

    void InstructionCallAfter();
    void lift(const Group& container, Vec2 over, dough::Step next, void (DoughStation::*pour)());
    void RunFlour();
    void RunSalt();
    void RunSugar();
    void RunYeastPowder();
    void RunWater();
    void WaterFinish();
    void pourFromBowl(Sprite& bowl, Sprite& heap, const BowlPour& pour);
    Timeline& growHeap(Sprite& heap, Seconds delay, Seconds time);

    static constexpr BowlPour saltPour{{504, 465}, {544, 465}, {568, 465}, {170, 390}};
    static constexpr BowlPour sugarPour{{314, 465}, {354, 465}, {378, 465}, {170, 240}};

    Sprite& flourBag = add({.picture = "Flour1.png", .at = at(-300, 280), .hidden = true});
    Sprite& saltBowl = add({.picture = "Pasta_Bowl_salt.png", .at = at(-500, 390)});
    Sprite& sugarBowl = add({.picture = "Sugar.png", .at = at(-500, 220)});
    Sprite& yeastPacket = add({.picture = "Yeast1.png", .at = at(1500, 380)});
    Sprite& jugBack = add({.picture = "Burrito_Water2.png", .at = at(1500, 205)});
    Sprite& jugWater = add({.picture = "Burrito_Water3.png", .at = at(1500, 205)});
    Sprite& jugFront = add({.picture = "Burrito_Water4.png", .at = at(1500, 205)});
    Sprite& waterStream = addTo(jugBack, {.picture = "water1.png", .at = {-87, 175}, .rotation = 80, .hidden = true});
    const Group jug{jugBack, jugWater, jugFront};
};

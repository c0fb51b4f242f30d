#pragma once

#include "dishes/stations/BatterMoves.h"
#include "kit/Station.h"

#include <span>

struct BatterSetup
{
    Mapping place;
    std::string_view bowlBack = "Big_Bowl1_Morvak.png";
    std::string_view bowlFront = "Big_Bowl1_2_Morvak.png";
    bool praisesEveryStep = false; ///< or else only the flour and the liquids earn a word
};

/// The opening of the crepes, the waffles and the gingerbread: one ingredient after another slides in, and a single
/// tap puts it in the bowl. The dish chooses their order, and adds what they become as children of `bowlBack`.
/// Unless it says otherwise, a move ends in the screen's CompleteedTask().
class BatterStation : Station
{
public:
    /// A jug or a bottle, and the hidden stream at its lip.
    struct Vessel
    {
        Sprite& body;
        Sprite& stream;
    };

    BatterStation(DishScreen& owner, const BatterSetup& setup);

    /// Adds an item that waits its turn beyond one side of the window.
    Sprite& addWaiting(std::string_view picture, batter::Side side);
    Vessel addMilkJug();
    Vessel addSyrupBottle(batter::Side side);

    /// The bowl slides in, and after it the flour; then the screen shows its hint and touch comes on.
    void bringInBowl();
    /// The item slides in, and the screen shows its hint.
    void bringIn(Sprite& item, batter::Side side, Seconds delay = 0s);
    /// The empty egg bowl makes way for the next item on the right.
    void replaceEggsWith(Sprite& item);

    /// HandMoveCall() by a table. At a step without a row the hand goes.
    void prompt(std::span<const batter::Prompt> table);

    /// True if the screen's present tap is on the item at the awaited step. The item's slide then stops, the tap
    /// clicks, and the busy step plays with touch locked.
    bool accept(Node& item, int awaitedStep, int busyStep);

    void pourFlour(Sprite& heap, float size);
    void shake(Sprite& container, Sprite& heap, const batter::Shake& how);
    /// The vessel pours and leaves to the left.
    void pour(const Vessel& vessel, Sprite& pool, const batter::Pour& how);
    /// The vessel pours and rights itself where it is. The result is its timeline, for what follows.
    Timeline& tip(const Vessel& vessel, Sprite& pool, const batter::Pour& how);
    /// Ends an item's timeline with its way out.
    Timeline& putAway(Timeline& timeline, batter::Side side) const;
    /// Ends in the hint for the second egg, with touch on.
    void crackFirstEgg(Sprite& yolk);
    void crackSecondEgg(Sprite& yolk);
    void dropButter(Sprite& butterBowl, Sprite& firstPiece, Sprite& secondPiece);
    /// The whisk goes round the bowl, where the ingredients fade and the mixture shows these pictures in turn.
    void mix(const Group& ingredients, Sprite& mixture, const std::vector<std::string>& pictures,
             Seconds pauses = 0.01s);

    /// A cue for the stars and the chime that end a step, over the bowl or at a design point.
    [[nodiscard]] Callback sparkle(Vec2 point = {560, 268}) const;

    const Mapping place;
    const Mapping wings = layout.wingsOf(place);

    Sprite& bowlBack;
    Sprite& bowlFront;
    const Group bowl{bowlBack, bowlFront};
    Sprite& flourBag = addWaiting("Flour1.png", batter::left);
    Sprite& eggBowl = addWaiting("Egge_2.png", batter::right);
    Sprite& whisk = addWaiting("Flour_Mix_Tool.png", batter::right);

private:
    void lift(Sprite& container, const batter::Tilt& tilt);
    Timeline& crackEgg(std::string_view eggsLeft, Vec2 over, Sprite& yolk);
    [[nodiscard]] Callback extraPraise() const;
    static void Milk_DharSTOP(Sprite& stream);

    bool praisesEveryStep;
};

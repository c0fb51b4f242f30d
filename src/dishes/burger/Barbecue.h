#pragma once

#include "kit/DragAndDrop.h"
#include "kit/Station.h"

namespace burger
{
/// Where a ready patty is grilled: the child lays it on with tongs, turns it over, and takes it back to its dish.
/// That ends in the screen's CompleteedTask().
class Barbecue : Station
{
public:
    enum Meat
    {
        Beef,
        Chicken
    };

    explicit Barbecue(DishScreen& owner);

    /// Everything slides in, and then touch comes back.
    void bringIn(Meat choice);

    /// True if the screen's present tap took the tongs or turned the patty.
    bool tap();
    /// Takes a move of the finger, which it ignores at any step but its own.
    void carryTongs(Vec2 finger);

private:
    static constexpr Vec2 stovePlace{320, 250};
    static constexpr Vec2 dishPlace{785, 385};
    static constexpr Vec2 tongsPlace{930, 205};

    [[nodiscard]] bool reach(const Sprite& marker, Vec2 finger);
    void pointAt(Vec2 place);
    void MeatAnimationCall();
    void takeTongs(int nextStep, Vec2 destination);
    void liftPatty(int nextStep, Vec2 destination);
    void layOnStove();
    Timeline& turnPatty();
    void layOnDish();

    Sprite& readyStove = add({.picture = "stove_1.png", .at = centred(-320, 250), .hidden = true});
    Sprite& readyDish =
        add({.picture = "burger_screen5_dish.png", .at = centred(1500, 385), .scale = 0.8, .hidden = true});
    Sprite& readyPatty = add({.picture = "meat4_ani1.png", .at = centred(1500, 385), .scale = 0.8, .hidden = true});
    Sprite& readyTongs = add({.picture = "food-tong1.png", .at = centred(1500, 205), .scale = 0.9, .hidden = true});
    /// The upper arm once more, to lie over the patty.
    Sprite& readyTongsBack = add({.picture = "food-tong0.png", .at = centred(1500, 205), .scale = 0.9, .hidden = true});
    const Group tongs{readyTongs, readyTongsBack};
    Sprite& readyTongsTip = addProbe({.picture = "bowl_vanilla_New.png"});
    const Sprite& dishMarker = addProbe({.picture = "bowl_vanilla_New.png", .at = centred(dishPlace)});
    const Sprite& stoveMarker = addProbe({.picture = "bowl_vanilla_New.png", .at = centred(stovePlace)});
    Meat meat = Beef;
};
} // namespace burger

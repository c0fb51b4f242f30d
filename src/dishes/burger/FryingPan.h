#pragma once

#include "kit/DragAndDrop.h"
#include "kit/Station.h"

namespace burger
{
/// Where the home-made patty is fried: the child lights the stove, and takes the patty from its dish to the pan and
/// back with tongs. That ends in the screen's CompleteedTask().
class FryingPan : Station
{
public:
    static constexpr Vec2 dishPlace{955, 315};

    FryingPan(DishScreen& owner, Sprite& shapedPatty);

    /// The stove and the tongs slide in, and then CompleteedTask() runs.
    void bringIn();
    void pointAtKnob();

    /// True if the screen's present tap turned the knob or took the tongs.
    bool tap();
    void carryTongs(Vec2 finger);

private:
    Sprite& addToStove(std::string_view picture, Vec2 point, double scale = 1, int z = 0) const;
    [[nodiscard]] Sprite& addMarker(Vec2 point, double scale) const;
    void lightStove();
    void takeTongs(int nextStep);
    void liftRawPatty();
    void fry();
    void MeatReady();
    void liftFriedPatty();
    void layOnDish();
    void letGo();

    /// The stove, the pan and whatever is in the pan share it, and so stay on top of each other on any window.
    const Mapping onStove = about({245, 260});

    Sprite& tongs = add({.picture = "food-tong1Burger.png", .at = centred(1500, 280), .hidden = true});
    Sprite& tongsBack = add({.picture = "food-tong0Burger.png", .at = centred(1500, 280), .hidden = true});
    const Group bothArms{tongs, tongsBack};
    Sprite& tongsTip = addProbe({.picture = "Dummy_1_1.png"});

    Sprite& stove = addToStove("Stove1.png", {-245, 240});
    Sprite& stoveFlame = addToStove("Stove3.png", {242, 302});
    Sprite& stoveKnob = addToStove("Stove_BT_BG_1.png", {-245, 260}, 1, 2);
    Sprite& fryingPan = addToStove("Pan_1.png", {-248, 375});
    Sprite& panOil = addToStove("pan_oil.png", {-250, 375}, 0.85);
    Sprite& fryingPanRim = addToStove("Pan_2.png", {-248, 375});
    Sprite& fryBubbles = addToStove("BurgarBuble_1.png", {245, 450});

    const Sprite& knobMarker = addMarker(onStove(242, 165), 0.3);
    const Sprite& panMarker = addMarker(onStove(250, 445), 1);
    const Sprite& dishMarker = addMarker(centred(dishPlace), 0.4);

    Sprite& patty;
    bool holdsPatty = false;
};
} // namespace burger

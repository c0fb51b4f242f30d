/*
 * Fills the sandwich and closes it: vegetables, then cheese, then the top slice. Taps start the
 * work, but the end of an animation moves the dish on: a landed vegetable brings the cheese bowl,
 * the bowl's way back calls CheesCompleted, and the turned top slice calls CallStick. The global
 * IsCream decides which spread both slices carry.
 */
#include "dishes/sandwich/Veg_Cutting.h"

#include "services/GameGlobals.h"

namespace sandwich
{
namespace
{
std::string_view spreadPicture()
{
    switch (IsCream)
    {
    case Ketchup: return "bread_ketchup.png";
    case Pesto: return "bread_pesto.png";
    default: return "bread_butter.png";
    }
}
} // namespace

Sprite& Veg_Cutting::addSpread(Sprite& slice)
{
    // IsCream is read while the screen's members are being built, so a later change to it does not
    // reach these sprites.
    return addTo(slice, {.picture = spreadPicture(), .at = spreadOnSlice});
}

bool Veg_Cutting::tapVegetables()
{
    // No check of step is needed: once all vegetables are added the panel takes no more taps, so
    // step cannot fall back from the cheese.
    if (!vegetables.tap())
        return false;
    step = AddingVegetables;
    return true;
}

/// Several vegetables may be in the air at once, and only the first to land after the last tap moves the dish on.
void Veg_Cutting::finishVegetables()
{
    if (step != AddingVegetables || !vegetables.allAdded())
        return;
    vegetables.leave();
    CallSound("NowReadyyourSandwich.mp3");
    InstructionCall1();
}

Veg_Cutting::Cheese Veg_Cutting::makeCheese()
{
    // The layer is a child of the bread and moves with it, one z above the vegetables.
    return {.cheeseBowl = add({.picture = "bowl_empty111.png", .at = at(1350, 340)}),
            .cheeseSlice = add({.picture = "cheeese22.png", .at = byBread(675, 530), .scale = 0.1, .hidden = true}),
            .cheeseLayer = addTo(bottomSlice, {.picture = "cheeese11.png",
                                               .at = {205, 220},
                                               .scale = 0,
                                               .z = VegetablePanel::sliceZ + 1,
                                               .hidden = true})};
}

void Veg_Cutting::InstructionCall1()
{
    playStep(AddingCheese);
    cheese.cheeseBowl.animate().moveTo(at(950, 260), 0.85s).then(unlock());
}

bool Veg_Cutting::tapCheese()
{
    if (cheese.poured || !tapped(cheese.cheeseBowl, AddingCheese))
        return false;
    // step stays AddingCheese until the bowl has poured, so this flag is what stops a second tap
    // from pouring again.
    cheese.poured = true;
    CallSound("Select_Item.mp3");

    Timeline& bowl = cheese.cheeseBowl.animate();
    bowl.moveTo(byBread(697, 515), 0.85s).rotateBy(-60, 0.1s).frames({"bowl_empty11.png"}, 0.01s).wait(1.35s);
    bowl.rotateBy(60, 0.1s).moveTo(at(950, 260), 0.45s).then([this] { CheesCompleted(); }).moveTo(at(1350, 260), 0.45s);

    Timeline& slice = cheese.cheeseSlice.animate();
    // The wait matches the bowl's 0.85 s move and 0.1 s tilt. The slice is down at 0.95 + 0.35 =
    // 1.3 s, just before the layer appears at 1.35 s.
    slice.wait(0.95s).show().scaleTo(fit(), 0.2s).with().jumpTo(byBread(562, 300), 50, 0.35s).hide();
    cheese.cheeseLayer.animate().wait(1.35s).show().scaleTo(1.15f, 0.1s);
    return true;
}

void Veg_Cutting::CheesCompleted()
{
    step = AwaitTopSlice;
    topSlice.animate().show().moveTo(at(669, 260), 0.9s).then([this] { hand.show({{509, 260}, {569, 260}, 0.6s}); });
    bottomSlice.animate().moveTo(at(220, 260), 0.9s);
}

bool Veg_Cutting::tapTopSlice()
{
    if (!tapped(topSlice, AwaitTopSlice))
        return false;
    step = Closed;
    hand.hide();
    CallSound("Select_Item.mp3");
    topSlice.stopAnimations(); // it may still be sliding in

    // It is turned over by squashing it flat, and the spread goes while it is thinnest.
    topSpread.animate().wait(0.95s).hide();
    // The 0.7 s move and the 0.25 s squash make up the 0.95 s after which the spread is hidden, so
    // these times must change together.
    Timeline& turn = topSlice.animate().moveTo(about({220, 260})(216, 340), 0.7s);
    turn.scaleTo(fit(0.1, 1), 0.25s).scaleTo(fit(), 0.25s).wait(0.6s).then([this] { CallStick(); });
    return true;
}
} // namespace sandwich

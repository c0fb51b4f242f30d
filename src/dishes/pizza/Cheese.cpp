/*
 * Brings the cheese bowl and, after one tap, covers the pizza without further help from the
 * player. DropCheeseOnPizza() starts timelines side by side for the bowl, its content and the
 * layer on the pizza. The growth of that layer sets the length, and its end calls finishCheese(),
 * which stops the looping shreds and sends the bowl away.
 */
#include "dishes/pizza/PizzaScreen.h"

namespace pizza
{
namespace
{
/// One of the shreds that fly from the bowl to the pizza, over and over.
struct CheeseBit
{
    std::string_view picture;
    Vec2 start, landing, restart;
    Seconds flight, turn;
};

constexpr CheeseBit bits[] = {
    {"bowl_Chees1.png", {589, 503}, {522, 320}, {579, 503}, 0.45s, 0.3s},
    {"bowl_Chees2.png", {584, 503}, {542, 320}, {574, 503}, 0.55s, 0.35s},
    {"bowl_Chees2.png", {579, 503}, {572, 320}, {569, 503}, 0.65s, 0.45s},
};

constexpr int bowlZ = 99999999;
// Higher than bowlZ, so the shreds fly in front of the bowl.
constexpr int bitZ = 999999991;
} // namespace

PizzaScreen::Cheese PizzaScreen::makeCheese()
{
    return {.cheeseBowl = add({.picture = "bowl11.png", .at = at(1450, 225), .z = bowlZ, .hidden = true}),
            .cheeseBowlFront = add({.picture = "bowl2.png", .at = at(1450, 225), .z = bowlZ, .hidden = true})};
}

void PizzaScreen::callCheese()
{
    step = AwaitCheese;
    cheese.bowl.animate().show().moveTo(at(965, 225), 1s).then(hint());
}

bool PizzaScreen::tapCheese()
{
    if (!tapped(cheese.cheeseBowl, AwaitCheese))
        return false;
    step = SprinklingCheese;
    hand.hide();
    CallSound("10 - tools selcet.mp3");
    DropCheeseOnPizza();
    return true;
}

void PizzaScreen::DropCheeseOnPizza()
{
    cheese.bowl.animate().moveTo(at(677, 517), 1.1s).rotateBy(-35, 0.01s).then([this] { throwCheeseBits(); });
    cheese.cheeseInBowl.animate().wait(0.81s).scaleTo(0.1f, 8s).with().moveTo({34, 72}, 8s);
    // Finishes after 0.81 + 8 = 8.81 s. The bowl tips at about 1.1 s, so the shreds fly for most
    // of that time.
    pie.cheeseLayer.animate().wait(0.81s).scaleTo(1, 8s).then([this] { finishCheese(); });
}

void PizzaScreen::throwCheeseBits()
{
    for (const CheeseBit& bit : bits)
    {
        Sprite& shred = add({.picture = bit.picture, .at = at(bit.start), .z = bitZ});
        Timeline& flight =
            shred.animate().show().jumpTo(at(bit.landing), 100, bit.flight).with().rotateBy(360, bit.turn);
        // Hiding covers the jump back. The loop then repeats from restart, 10 units left of the
        // first start, so start is used for one flight.
        flight.hide().moveTo(at(bit.restart), 0.01s).forever();
        cheese.cheeseBits.add(shred);
    }
}

void PizzaScreen::finishCheese()
{
    // InstructionCall() and CompleteedTask() both go by this step, and together they lead to
    // callToppings().
    step = CheeseDone;
    // Stopped before hiding, since each flight begins with show() and would bring its shred back.
    cheese.cheeseBits.stopAnimations();
    cheese.cheeseBits.hide();
    Timeline& exit = cheese.bowl.animate().rotateBy(35, 0.01s).moveTo(at(1450, 617), 1.1s);
    exit.wait(1.5s).then(burst(at(548, 325), "endPart.plist"), praise()).wait(1s).then(instruct());
    cover.prepare(); // the toppings come under the cover
}
} // namespace pizza

/*
 * Decorates the hotdog with seven toppings, tapped one at a time in a fixed order. The step picks
 * the topping that is due, through dueTopping(); tapTopping() puts it on the bun, moves the step
 * on and swaps the bowls. After the last one the next button takes over, and tapNext() leads on to
 * eating. The ingredient table, the toppings built from it and the steps have to keep the same
 * order.
 */
#include "dishes/hotdog/HotDogScreen.h"

namespace hotdog
{
namespace
{
struct Ingredient
{
    std::string_view bowl, layer;
    Vec2 onBun;
    std::string_view emptied{};
};

/// In the order of their steps, which is also how they lie on the bun.
constexpr Ingredient ingredients[] = {
    {"New_Hot_Dog_Item_0.png", "New_Hot_Dog_Kobij.png", {200, 106}, "New_Hot_Dog_Kobij_Dish1.png"},
    {"New_Hot_Dog_Item_4.png", "New_Hot_Dog_Final2.png", {200, 105}},
    {"New_Hot_Dog_Item_2.png", "New_Hot_Dog_Final3.png", {200, 106}, "New_aonori_Bowl.png"},
    {"New_Hot_Dog_Item_3.png", "New_Hot_Dog_Final4.png", {200, 96}, "New_aonori_Bowl.png"},
    {"New_Hot_Dog_Item_1.png", "New_Hot_Dog_Final5.png", {200, 100}, "New_aonori_Bowl.png"},
    {"New_ketchup2.png", "New_Hot_Dog_Final7.png", {200, 106}},
    {"New_ketchup1.png", "New_Hot_Dog_Final8.png", {200, 106}},
};

constexpr Vec2 wings{1500, 395};
} // namespace

std::vector<HotDogScreen::Topping> HotDogScreen::makeToppings()
{
    // While this is still empty the first bowl is being made, and it alone gets scale 0.8, the
    // size its bounces go back to.
    std::vector<Topping> all;
    for (const auto& [bowl, layer, onBun, emptied] : ingredients)
        all.push_back({.bowl = add({.picture = bowl, .at = at(wings), .scale = all.empty() ? 0.8 : 1}),
                       .layer = addTo(bread.bun, {.picture = layer, .at = onBun, .hidden = true}),
                       .emptied = emptied});
    return all;
}

const HotDogScreen::Topping& HotDogScreen::dueTopping() const
{
    // With step at AwaitFriedOnion, 51 - 49 = 2 gives the third topping. Any step outside
    // AwaitLettuce to AwaitMustard makes at() throw, so tapTopping() checks the range first.
    return toppings.at(static_cast<std::size_t>(step - AwaitLettuce));
}

void HotDogScreen::callToppings()
{
    step = AwaitLettuce;
    InstructionCall();
    dueTopping().bowl.animate().moveTo(at(990, 395), 1s);
}

void HotDogScreen::inviteToDecorate()
{
    popup.show({.text = "Decorate Your Hotdog.", .delay = 0.8s, .dimTime = 4.4s});
    Sprite& lettuce = dueTopping().bowl;
    lettuce.animate().wait(5s).then([this, &lettuce] { bounce(lettuce, 0.7, 0.25s, 0.8).times(4); });
}

bool HotDogScreen::tapTopping()
{
    if (step < AwaitLettuce || step > AwaitMustard || !tapped(dueTopping().bowl))
        return false;
    // Held by reference before the step moves on, because dueTopping() names the next bowl
    // afterwards.
    Sprite& used = dueTopping().bowl;
    // putOn() chooses its effects by step, so it has to run before playStep().
    putOn(dueTopping());
    playStep(step + 1);
    // Nothing is due at Decorated: 56 - 49 = 7 lies past the last index, 6. The last bowl
    // therefore stays until tapNext() hides it.
    if (step == Decorated)
    {
        nextButton.pulse(0.92, 0.25s);
        animate().wait(1s).then(unlock());
    }
    else
    {
        used.animate().wait(0.5s).moveTo(at(wings), 0.5s);
        dueTopping().bowl.animate().wait(1s).moveTo(at(1000, 395), 0.5s).then(unlock());
    }
    return true;
}

void HotDogScreen::putOn(const Topping& topping)
{
    const auto& [bowl, layer, emptied] = topping;
    bowl.stopAnimations();
    if (step == AwaitLettuce)
        bounce(bowl, 0.7, 0.2s, 0.8);
    else
        bounce(bowl, 0.9, 0.25s);
    if (!emptied.empty())
        bowl.setPicture(emptied);
    layer.show();
    bread.bunFront.show();

    if (step == AwaitSausage)
    {
        bread.bun.setZ(1); // the sausage is the bun's child, and sets off from over its plate
        // position() is read here as the landing point, before the lines below move the sausage to
        // its plate and shrink it to 0.2.
        layer.animate().moveTo(layer.position(), 0.5s).with().scaleTo(1.1f, 0.5s);
        layer.setPosition(bread.bun.toLocal(bowl.position() + fit(42, 7)));
        layer.setScale(0.2f);
    }
}

bool HotDogScreen::tapNext()
{
    if (!nextButton.tapped())
        return false;
    CallSound("next.mp3");
    nextButton.withdraw();
    toppings.back().bowl.hide();
    playStep(Eating);
    InstructionCall();
    return true;
}
} // namespace hotdog

#include "dishes/cupcake/Cup_cake.h"

#include <algorithm>

namespace cupcake
{
namespace
{
constexpr std::size_t toppingsForDone = 7;
/// Each topping's picture is also its icon, drawn to fill a slot of the panel. Placed at 0.85, larger than in
/// the panel, seven toppings bury the cream; at this size they sit on it, as sweets do on a real cupcake.
constexpr double toppingScale = 0.48;

/// Where a topping comes to rest, in the cream's space: in from the sides, and no higher than the cream's dome.
Vec2 settle(Vec2 point)
{
    if (point.x < 25)
        point.x += 45;
    else if (point.x > 165)
        point.x -= 45;
    const float fromMiddle = point.x - 95;
    return {point.x, std::min(point.y, 160 - fromMiddle * fromMiddle / 65)};
}
} // namespace

void Cup_cake::setOutDecorations()
{
    step = Decorating;
    oven.leave({-300, 320}, 0s);
    cupcake.dish.setPicture("Cupcake_Dish.png");
    cupcake.dish.setPosition(at(568, 305) - fit(0, 25));
    cupcake.cup.setPosition(at(568, 305));
    cupcake.layers.setZ(1);
    cupcake.layers.show();
    panels.open();
}

bool Cup_cake::tapDecorations()
{
    if (step != Decorating)
        return false;
    if (panels.tapMainIcon() || panels.tapArrow())
        return true;

    if (const auto choice = panels.tapIcon())
        decorate(*choice);
    else if (tapped(doneButton))
        finishCupcake();
    else if (tapped(resetButton))
        startAgain();
    else
        return tapCream();
    return true;
}

void Cup_cake::decorate(const Decoration& choice)
{
    if (choice.panel == Panel::Wrappers)
    {
        cupcake.cupBack.setPicture(choice.picture());
        cupcake.cupFront.setPicture(choice.wrapperFront());
    }
    else if (choice.panel == Panel::Creams)
    {
        cupcake.cream.setPicture(choice.picture());
        cupcake.cream.show();
    }
}

bool Cup_cake::tapCream()
{
    // A point of the cream's space against a box of the cup's: the difference lifts the box on to the cream.
    const Vec2 point = cupcake.cream.toLocal(touchPoint);
    const std::optional<Decoration> topping = panels.chosenTopping();
    if (!topping || !cupcake.batter.isVisible() || !cupcake.batter.box().contains(point))
        return false;

    if (point.y > 40)
        placedToppings.push_back(
            &addTo(cupcake.cream, {.picture = topping->picture(), .at = settle(point), .scale = toppingScale}));
    if (placedToppings.size() >= toppingsForDone)
    {
        beckon(doneButton.animate().show(), 0.9, 0.25s);
        beckon(resetButton.animate().wait(0.6s).show(), 0.9, 0.25s);
    }
    return true;
}

void Cup_cake::clearToppings()
{
    for (Sprite* topping : placedToppings)
        topping->remove();
    placedToppings.clear();
}

void Cup_cake::finishCupcake()
{
    clearToppings();
    cupcake.filling.animate().scaleTo(0, 0.3s).hide();
}

void Cup_cake::startAgain()
{
    clearToppings();
    if (cupcake.batter.isVisible())
        return;
    panels.reset();
    cupcake.filling.stopAnimations(); // a second tap on Done may still be shrinking it
    cupcake.filling.setScale(1);
    cupcake.filling.show();
}
} // namespace cupcake

#include "dishes/pizza/PizzaScreen.h"

#include <glm/geometric.hpp>

namespace pizza
{
namespace
{
/// The nearest place towards the middle where a topping lies on the pizza, in the pizza's own space.
Vec2 ontoPizza(Vec2 point)
{
    constexpr Vec2 middle{251, 183};
    constexpr Vec2 radii{185, 118};
    return middle + (point - middle) / std::max(1.0f, glm::length((point - middle) / radii));
}
} // namespace

Sprite& PizzaScreen::makeToppingArea()
{
    Sprite& area = addProbe({.picture = "Pizza_Pan5.png", .at = at(568, 330)});
    area.setScale(fit(1, 0.77));
    return area;
}

void PizzaScreen::callToppings()
{
    step = Topping;
    Ads_LoadingCall();
    picker.bringIn();
    nextButton.offer(1s);
}

bool PizzaScreen::tapToppings()
{
    if (step != Topping)
        return false;
    const Vec2 panTouchPoint = pie.pizzaSurface.toLocal(touchPoint);
    if (nextButton.tapped())
        finishToppings();
    else if (picker.tap())
        return true;
    // The area is a box and the pizza is round: each reaches a little beyond the other.
    else if (tapped(toppingArea) || glm::distance(panTouchPoint, ontoPizza(panTouchPoint)) < 20)
        placeTopping(ontoPizza(panTouchPoint));
    else
        return false;
    return true;
}

void PizzaScreen::placeTopping(Vec2 point)
{
    hand.hide();
    const ToppingChoice choice = picker.choice();
    placedToppings.push_back({addTo(pie.pizzaSurface, {.picture = choice.rawPicture(), .at = point, .z = 1}), choice});
    CallSound("test10.mp3");
    CallParticalPizaa(pie.pizzaSurface, point, "bl_MackUp.plist");
}

void PizzaScreen::finishToppings()
{
    playStep(AtOven);
    nextButton.withdraw();
    slidePizza(0s, at(568, -220), at(568, -226), 1.25, 1s);
    picker.takeAway().then(oven.next(), unlock());
}
} // namespace pizza

/*
 * Pairs each dish with the function that plays it, so that a bench can look dishes up by name and
 * run them alike.
 */
#pragma once

#include "dishes/burger/BurgerPlay.h"
#include "dishes/cake/CakePlay.h"
#include "dishes/crepes/CrepesPlay.h"
#include "dishes/cupcake/CupcakePlay.h"
#include "dishes/doughnut/DoughnutPlay.h"
#include "dishes/gingerbread/GingerbreadPlay.h"
#include "dishes/hotdog/HotDogPlay.h"
#include "dishes/pizza/PizzaPlay.h"
#include "dishes/sandwich/SandwichPlay.h"
#include "dishes/waffles/WafflesPlay.h"

namespace bench
{
/// How to play a dish, from the chooser to its end.
struct Recipe
{
    // A reference, so a Recipe can be copied into a vector but not assigned, which rules out
    // sorting them in place.
    const support::Dish& dish;
    void (*make)(support::Cook&);
};

// With no dishes named on the command line, they are played in this order.
inline constexpr std::array recipes{
    Recipe{support::dishes::sandwich, sandwich::makeSandwich},
    Recipe{support::dishes::hotDog, hotdog::makeHotDog},
    Recipe{support::dishes::burger, support::makeBurger},
    Recipe{support::dishes::pizza, pizza::makePizza},
    Recipe{support::dishes::waffles, support::makeWaffles},
    Recipe{support::dishes::crepes, support::makeCrepes},
    Recipe{support::dishes::doughnut, support::makeDoughnuts},
    Recipe{support::dishes::cake, support::makeCake},
    Recipe{support::dishes::gingerbread, gingerbread::makeGingerbread},
    Recipe{support::dishes::cupcake, support::makeCupcake},
};
} // namespace bench

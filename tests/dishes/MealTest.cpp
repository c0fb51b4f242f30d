/*
 * Cooks each dish in the table in each window size, has it served a second time and bites it at a
 * fixed list of points until it is gone. A picture of the meal from before the first bite is then
 * compared with one of the empty plate, and the two must differ at each point, which shows that
 * the points lie on the food. The points are placed from where the plate stands in the window.
 */
#include "dishes/burger/BurgerPlay.h"
#include "dishes/cake/CakePlay.h"
#include "dishes/crepes/CrepesPlay.h"
#include "dishes/doughnut/DoughnutPlay.h"
#include "dishes/gingerbread/GingerbreadPlay.h"
#include "dishes/hotdog/HotDogPlay.h"
#include "dishes/pizza/PizzaPlay.h"
#include "dishes/sandwich/SandwichPlay.h"
#include "dishes/waffles/WafflesPlay.h"
#include "support/Testing.h"

#include <algorithm>
#include <span>
#include <sstream>

using namespace support;

namespace
{
// The points of each dish that must all be bitten before it is gone, in design points.
constexpr Vec2 pizzaBites[] = {{458, 327}, {504, 385}, {587, 389}, {663, 359}, {707, 296},
                               {661, 242}, {585, 218}, {512, 216}, {428, 244}};
constexpr Vec2 cakeBites[] = {{707, 387}, {661, 435}, {587, 461}, {490, 449}, {416, 419},
                              {717, 312}, {651, 365}, {572, 395}, {486, 337}};
constexpr Vec2 doughnutBites[] = {{400, 300}, {472, 318}, {560, 336}, {631, 322}, {687, 306}, {648, 258}, {579, 270}};
constexpr Vec2 burgerBites[] = {{520, 463}, {597, 477}, {680, 447}, {715, 365}, {623, 395}, {544, 405},
                                {452, 339}, {528, 347}, {617, 329}, {697, 294}, {639, 256}, {695, 218},
                                {597, 188}, {554, 262}, {444, 286}, {458, 226}};
constexpr Vec2 sandwichBites[] = {{452, 226}, {468, 290}, {478, 353}, {516, 405}, {591, 401}, {564, 343},
                                  {546, 284}, {528, 200}, {607, 202}, {623, 264}, {695, 274}, {637, 321}};
constexpr Vec2 hotDogBites[] = {{378, 343}, {452, 369}, {536, 365}, {623, 361}, {709, 355}, {753, 292},
                                {729, 222}, {671, 288}, {643, 198}, {554, 216}, {476, 190}};
constexpr Vec2 gingerbreadBites[] = {{382, 365}, {410, 296}, {360, 300}, {464, 314}, {394, 224}, {480, 240},
                                     {516, 379}, {597, 381}, {544, 310}, {631, 310}, {595, 244}, {534, 236}};
constexpr Vec2 crepeBites[] = {{504, 357}, {554, 347}, {593, 343}, {631, 337}, {506, 318}, {550, 312}, {589, 308},
                               {629, 296}, {653, 286}, {645, 254}, {607, 264}, {540, 302}, {506, 310}};
constexpr Vec2 waffleBites[] = {{450, 308}, {486, 324}, {530, 346}, {484, 304}, {520, 308}, {560, 326},
                                {532, 290}, {560, 298}, {598, 314}, {544, 260}, {592, 284}, {640, 294},
                                {600, 262}, {642, 266}, {686, 272}, {636, 238}, {666, 248}, {706, 260}};

/// A dish that is eaten. Its points are laid out with the food, so they are found from the dish under it, whose
/// middle stands at a design point of its own.
struct Meal
{
    const Dish& dish;
    void (*make)(Cook&); ///< cooks the dish and eats it once
    const char* plate;
    Vec2 plateMiddle;
    std::span<const Vec2> mustBeBitten;
};

// Crepes and waffles share a plate picture, as do the hot dog and the gingerbread, but the plate's
// middle differs between them, so each row gives its own.
const Meal meals[] = {
    {dishes::pizza, pizza::makePizza, "Pizza_Pan2.png", {550, 270}, pizzaBites},
    {dishes::cake, makeCake, "Cake_Stand.png", {568, 275}, cakeBites},
    {dishes::doughnut, makeDoughnuts, "burger_screen7_Plet.png", {550, 275}, doughnutBites},
    {dishes::burger, makeBurger, "burger_screen5_dish.png", {568, 270}, burgerBites},
    {dishes::sandwich, sandwich::makeSandwich, "Aloo_Dish_Chips.png", {568, 260}, sandwichBites},
    {dishes::hotDog, hotdog::makeHotDog, "New_hotdog_Dish.png", {568, 280}, hotDogBites},
    {dishes::gingerbread, gingerbread::makeGingerbread, "New_hotdog_Dish.png", {525, 300}, gingerbreadBites},
    {dishes::crepes, makeCrepes, "F_Dish.png", {568, 300}, crepeBites},
    {dishes::waffles, makeWaffles, "F_Dish.png", {568, 280}, waffleBites},
};

struct Serving
{
    const Meal& meal;
    Vec2 window;
};

// A test's name may hold just letters, digits and underscores. The stream writes a whole number
// without a decimal point, as in 2048x1536, where std::to_string would give 2048.000000.
std::string servingName(const testing::TestParamInfo<Serving>& info)
{
    std::ostringstream name;
    name << info.param.meal.dish.name << '_' << info.param.window.x << 'x' << info.param.window.y;
    return name.str();
}

std::vector<Serving> everyServing()
{
    std::vector<Serving> servings;
    // By reference, since a Serving keeps a reference to its meal: a copy would be gone after its
    // turn of the loop.
    for (const Meal& meal : meals)
        for (const Vec2 window : windowSizes)
            servings.push_back({meal, window});
    return servings;
}

// Tells the food by its blend mode alone, so if anything else on the screen were drawn with
// StraightAlpha, the meal would never seem to end.
bool isServed(const Cook& cook)
{
    return std::ranges::any_of(cook.frame(), [](const engine::Quad& quad) {
        return quad.blend == engine::Blend::StraightAlpha; // the canvas that stands for the food
    });
}

using EveryMeal = testing::TestWithParam<Serving>;
} // namespace

TEST_P(EveryMeal, IsEatenUpByABiteAtEachPointThatMustBeBitten)
{
    const auto& [meal, window] = GetParam();
    Cook cook(window);
    meal.make(cook);
    // Making the dish ends with eating it, and this brings back the whole meal that the test
    // bites.
    cook.tap("BT_Eat Again.png");
    cook.waitForTouch();
    cook.look("served");
    const engine::Image served = cook.shot();

    // Pixels to a design point, by the tighter side: a window of 2048x1536 gives min(1.803, 2.4) =
    // 1.803. The pizza's first bite, (458, 327), is (-92, 57) from its plate's middle, and so
    // lands about 166 pixels left of the plate's centre and 103 above it.
    const float designPoint = std::min(window.x / 1136, window.y / 640);
    const Vec2 plate = cook.boxOf(meal.plate).centre();
    std::vector<Vec2> points;
    for (const Vec2 point : meal.mustBeBitten)
        points.push_back(plate + (point - meal.plateMiddle) * designPoint);
    // Stops as soon as the food is gone, so that each tap here is a bite and has to play its one
    // sound.
    for (std::size_t spot = 0; spot < points.size() && isServed(cook); ++spot)
    {
        cook.takeSounds();
        cook.tapAt(points[spot]);
        EXPECT_THAT(cook.takeSounds(), ElementsAre("eat 2.mp3")) << "a bite at point " << spot + 1;
        cook.waitForTouch();
    }
    // Ends the test if food is left, as the comparison below needs the plate empty.
    ASSERT_FALSE(isServed(cook)) << "the meal is eaten up";

    // Once it is eaten up, what lay under the food shows: so each point shows something else now, if it was food.
    const engine::Image eaten = cook.shot();
    cook.look("eaten");
    for (std::size_t spot = 0; spot < points.size(); ++spot)
    {
        const int x = static_cast<int>(points[spot].x);
        // Points count up from the bottom of the window and image rows down from the top: y = 400
        // in a height of 640 is row 240.
        const int row = static_cast<int>(window.y - points[spot].y);
        EXPECT_NE(served.at(x, row), eaten.at(x, row)) << "point " << spot + 1 << " lies on the food";
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryMeal, testing::ValuesIn(everyServing()), servingName);

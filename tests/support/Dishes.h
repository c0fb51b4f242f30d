#pragma once

#include "engine/Geometry.h"

#include <array>

namespace support
{
struct Dish
{
    const char* name;
    const char* card; ///< its picture in the chooser
    int page;
    const char* screen;
    const char* ending = "BT_Eat Again.png"; ///< shows once the dish is finished
};

namespace dishes
{
constexpr Dish sandwich{"sandwich", "New_Level_1.png", 2, "PlayAreaSandwish"};
constexpr Dish hotDog{"hotdog", "New_Level_2.png", 2, "HotDogScreen"};
constexpr Dish burger{"burger", "New_Level_3.png", 2, "BurgerScreen"};
constexpr Dish pizza{"pizza", "New_Level_4.png", 2, "PizzaScreen"};
constexpr Dish waffles{"waffles", "New_Level_5.png", 2, "Waffles_Screen"};
constexpr Dish crepes{"crepes", "New_Level_6.png", 2, "Crepes_Screen"};
constexpr Dish doughnut{"doughnut", "New_Level_7.png", 1, "DoughnutScreen"};
constexpr Dish cake{"cake", "New_Level_8.png", 1, "CakeScreen"};
constexpr Dish gingerbread{"gingerbread", "New_Level_9.png", 1, "Gingerbread"};
constexpr Dish cupcake{"cupcake", "New_Level_10.png", 1, "Cup_cake", "Done.png"};

inline constexpr std::array all{sandwich, hotDog, burger, pizza, waffles, crepes, doughnut, cake, gingerbread, cupcake};
} // namespace dishes

/// The class of every screen on which something is cooked. The burger and the sandwich have two each.
inline constexpr std::array dishScreens{"PlayAreaSandwish",  "Veg_Cutting", "HotDogScreen",   "BurgerScreen",
                                        "Veg_CuttingBurger", "PizzaScreen", "Waffles_Screen", "Crepes_Screen",
                                        "DoughnutScreen",    "CakeScreen",  "Gingerbread",    "Cup_cake"};

/// The shapes of device on which every dish must work.
inline constexpr std::array<engine::Vec2, 6> windowSizes{
    {{1136, 640}, {1920, 1080}, {2220, 1080}, {1366, 768}, {1024, 600}, {2048, 1536}}};
} // namespace support

#pragma once

#include "kit/Vocabulary.h"

#include <array>
#include <optional>

namespace burger
{
/// How an ingredient lies on the spoon, in the spoon's own space.
struct SpoonLoad
{
    std::string_view picture;
    float scale;
    Vec2 point;
    float rotation = 0;
};

struct Spoonful
{
    Vec2 pouringPoint;
    double heapScale; ///< to which the heap in the pan grows
};

struct Ingredient
{
    enum Kind
    {
        Spooned,
        Sprinkled, ///< spooned, in a shower of grains
        Egg,
        Milk
    };

    Kind kind;
    std::string_view jar;
    std::string_view heap;
    Vec2 heapPoint;
    SpoonLoad load{};
    Spoonful first{};
    std::optional<Spoonful> second{};
};

// clang-format off
/// Flour, mince, sauce, onion, herbs, an egg, carrot and milk.
inline constexpr std::array<Ingredient, 8> recipe{{
    {Ingredient::Sprinkled, "burger_screen1_item1.png", "Pan_items1.png", {538, 270},
        {"Pan_items1.png", 0.5f, {38, 30}}, {{590, 465}, 1}},
    {Ingredient::Spooned, "burger_screen1_item2.png", "Pan_items2.png", {528, 250},
        {"Pan_items2.png", 0.2f, {38, 40}}, {{595, 360}, 0.4}},
    {Ingredient::Spooned, "burger_screen1_item3.png", "Pan_items3.png", {558, 255},
        {"Pan_items3.png", 0.53f, {42, 50}}, {{615, 355}, 0.5}, {{{615, 360}, 1}}},
    {Ingredient::Spooned, "burger_screen1_item4.png", "Pan_items4.png", {585, 260},
        {"Pan_items41.png", 0.35f, {35, 40}}, {{622, 355}, 0.4}, {{{622, 360}, 0.75}}},
    {Ingredient::Spooned, "burger_screen1_item5.png", "Pan_items5.png", {583, 260},
        {"Pan_items5.png", 0.25f, {37, 45}}, {{630, 355}, 0.3}, {{{630, 360}, 0.4}}},
    {Ingredient::Egg, "burger_screen1_item6.png", "Pan_items6.png", {578, 275}},
    {Ingredient::Spooned, "burger_screen1_item7.png", "Pan_items7.png", {560, 290},
        {"Pan_items7.png", 0.6f, {40, 40}, -35}, {{627, 360}, 1}},
    {Ingredient::Milk, "burger_screen1_item9.png", "Pan_items9.png", {568, 280}},
}};
// clang-format on
} // namespace burger

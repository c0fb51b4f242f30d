#pragma once

#include "kit/Vocabulary.h"

#include <string_view>

namespace sandwich
{
/// The values of IsCream.
enum Spread : int
{
    Butter = 1,
    Ketchup = 2,
    Pesto = 3
};

constexpr std::string_view breadPicture = "anadama_bread1.png";
/// The middle of the spread, in a slice's own space.
constexpr Vec2 spreadOnSlice{205, 190};
} // namespace sandwich

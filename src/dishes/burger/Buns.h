#pragma once

#include "kit/Vocabulary.h"

#include <array>

namespace burger
{
struct Bun
{
    std::string_view whole, base, lid;
    Vec2 mayonnaiseAt; ///< in the base's own space
    Vec2 mayonnaiseScale{1, 1};
    double scale = 1; ///< on the first screen, as are the two heights
    float baseY = 370;
    float lidY = 370;
};

/// In the order of the carousel, which IsBurger_Index counts from 1.
inline constexpr std::array<Bun, 6> buns{{
    {"burger-bun0.png", "burger-bun1.png", "burger-bun2.png", {287, 279}, {0.95, 1.15}},
    {"challah-roll0.png", "challah-roll1.png", "challah-roll2.png", {291, 263}},
    {"cherry-bloosum-bun0.png", "cherry-bloosum-bun1.png", "cherry-bloosum-bun2.png", {289, 271}, {0.97, 1.12}},
    {"honey-oat0.png", "honey-oat1.png", "honey-oat2.png", {286, 261}},
    {"whole-wheat0.png", "whole-wheat1.png", "whole-wheat2.png", {276, 271}, {1.07, 1.02}},
    {"chocolate.png", "chocolate_Bun1.png", "chocolate_Bun2.png", {291, 275}, {0.96, 1.12}, 0.9, 380, 350},
}};

/// Any other number means that no bun was chosen, and gives the whole-wheat one.
constexpr Bun bunNumber(int number)
{
    if (number < 1 || number > std::ssize(buns))
        return {"whole-wheat0.png", "whole-wheat1.png", "whole-wheat2.png", {291, 265}};
    return buns.at(static_cast<std::size_t>(number - 1));
}
} // namespace burger

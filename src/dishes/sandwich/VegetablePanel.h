#pragma once

#include "kit/Station.h"

#include <vector>

namespace sandwich
{
struct Vegetable;

/// The column of vegetables beside the bread. A tap on one drops its five slices, once, and any order will do.
class VegetablePanel : Station
{
public:
    /// `landed` is called back whenever the slices of one vegetable have settled.
    VegetablePanel(DishScreen& owner, Sprite& bread, Callback landed);

    /// True if the screen's present tap added a vegetable.
    bool tap();
    [[nodiscard]] bool allAdded() const;
    void leave() const;

    static constexpr int sliceZ = 3;

private:
    struct Portion
    {
        const Vegetable& vegetable;
        Sprite& vegIcon;
        std::vector<Sprite*> vegSlices{};
        bool added = false;
    };

    void drop(const Portion& portion) const;

    Sprite& vegPanel;
    std::vector<Portion> portions;
    Callback onLanded;
};
} // namespace sandwich

#pragma once

#include "kit/Station.h"

#include <optional>
#include <vector>

namespace burger
{
/// In the order in which they go on the bun.
enum class Topping : std::size_t
{
    Mayonnaise,
    Cabbage,
    Tikki,
    Cheese,
    Onion,
    Tomato
};

/// A row of icons that come alive one after the other, each to be chosen once.
class ToppingPanel : Station
{
public:
    explicit ToppingPanel(DishScreen& owner);

    /// If the screen's present tap is on the icon that is on offer, says its name and uses it up.
    std::optional<Topping> tap();
    /// Offers the topping after the one last chosen.
    void unlockNext(Seconds delay);

    /// The board and its icons.
    Group layers;

private:
    std::vector<Sprite*> icons;
    std::size_t due = 0;
};
} // namespace burger

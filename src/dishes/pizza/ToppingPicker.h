#pragma once

#include "kit/Station.h"

#include <vector>

namespace pizza
{
enum class ToppingKind
{
    Vegetables,
    Meat
};

struct ToppingChoice
{
    ToppingKind toppingKind = ToppingKind::Vegetables;
    int toppingSlot = 1; ///< from 1 to 10

    [[nodiscard]] std::string rawPicture() const;
    [[nodiscard]] std::string bakedPicture() const;
};

/// The panel from which toppings are chosen: vegetables or meat, each on two pages of five slots.
class ToppingPicker : Station
{
public:
    explicit ToppingPicker(DishScreen& owner);

    /// Slides in, showing vegetables, and then the screen shows its hint.
    void bringIn();
    /// Slides out. The result is the panel's timeline, for what follows.
    Timeline& takeAway();

    /// True if the screen's present tap was on the picker.
    bool tap();

    [[nodiscard]] ToppingChoice choice() const { return chosen; }

private:
    [[nodiscard]] Sprite& slot(int number) const { return *toppingSlots.at(static_cast<std::size_t>(number - 1)); }
    [[nodiscard]] Group slots(int first, int last) const;
    void fillSlots(ToppingKind kind);
    void chooseKind(Sprite& icon, ToppingKind kind);
    void turnPage(Sprite& arrow, Sprite& otherArrow, int firstSlot);
    bool tapSlot();

    Sprite& vegIcon = add({.picture = "Icon_Veg11.png", .at = at(-150, 415), .hidden = true});
    Sprite& meatIcon = add({.picture = "icon_meat3.png", .at = at(-150, 260), .hidden = true});
    Sprite& toppingPanel = add({.picture = "Icon_Panel.png", .at = at(568, 750), .hidden = true});
    Sprite& pageArrowRight =
        add({.picture = "Sub_BT_Next1.png", .at = at(900, 750), .scale = 0.9, .rotation = 90, .hidden = true});
    Sprite& pageArrowLeft =
        add({.picture = "Sub_BT_Next1.png", .at = at(244, 750), .scale = 0.9, .rotation = -90, .hidden = true});
    std::vector<Sprite*> toppingSlots;
    ToppingChoice chosen;
    bool meatWasHinted = false;
};
} // namespace pizza

/*
 * Gives the cake a new look, lets toppings be put on it, and then hands over to eating.
 * StartDecoration opens the stage, after which tapDecorations offers a tap to the category icons,
 * the item panel, the cake and the next button in turn. The category is shared state: tapCategory
 * sets it and fills the panel from the same table row, and decorate reads it to know which layer
 * an item number is meant for. A topping takes two taps, one to choose it and one to place it.
 */
#include "dishes/cake/CakeScreen.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

namespace cake
{
namespace
{
struct CategoryTab
{
    std::string_view icon;
    float height;
    Assortment items;
};

constexpr Assortment toppings{"C_", 15, 0.75f};

/// In the order of CakeScreen::Category.
constexpr std::array<CategoryTab, 4> tabs{{{"Deco_Icon1.png", 435, {"Cake_Decoretion", 5, 0.25f}},
                                           {"Deco_Icon2.png", 330, {"Cake_Cream", 10, 0.25f}},
                                           {"Deco_Icon4.png", 228, {"D_", 17, 0.4f}},
                                           {"Deco_Icon3.png", 122, toppings}}};

constexpr Vec2 middleOfCake{190, 130};

/// Whether a point of the cake's own space is on its top or its side.
bool isOnCake(Vec2 point)
{
    // The outline is an ellipse stretched along an upright axis that reaches 52 either way from
    // the middle. The nearest point of that axis is subtracted first: (190, 244) is 114 from the
    // middle, which leaves 62 and puts it exactly on the edge, as is (368, 130) at the side.
    constexpr Vec2 radii{178, 62};
    constexpr float halfHeight = 52;
    const Vec2 offset = point - middleOfCake;
    const Vec2 nearestOnAxis{0, std::clamp(offset.y, -halfHeight, halfHeight)};
    return glm::length((offset - nearestOnAxis) / radii) <= 1;
}

void wear(Sprite& layer, std::string_view picture)
{
    layer.setPicture(picture);
    layer.show();
}
} // namespace

CakeScreen::Decorations CakeScreen::makeDecorations()
{
    Decorations made{
        .creamOverlay = addTo(finishedCake, {.picture = "Cake_Cream1.png", .at = {195, 155}, .hidden = true}),
        .decoOverlay = addTo(finishedCake, {.picture = "D_1.png", .at = {195, 210}, .scale = 0.75, .hidden = true}),
        .toppingLayer = addTo(finishedCake, {.picture = "Cake_Cream1_Dummy.png", .at = middleOfCake}),
        .toppingTapArea = addProbe({.picture = "Pan_OvenCake_Strawberry2.png", .at = onStand(566, 355), .scale = 0.88}),
        .categoryPanel = add({.picture = "Penel_Side1.png", .at = at(-468, 290)})};
    // The icons are stored in table order, so an index into categoryIcons also serves as an index
    // into tabs and as a Category.
    for (const CategoryTab& tab : tabs)
        made.categoryIcons.push_back(
            &addTo(made.categoryPanel, {.picture = tab.icon, .at = {67, tab.height}, .scale = 0.9}));
    return made;
}

void CakeScreen::StartDecoration()
{
    step = Decorating;
    finishedCake.setPosition(onStand(562, 360));
    decorations.categoryPanel.animate().moveTo(at(68, 290), 0.5s).then(unlock());
}

bool CakeScreen::tapDecorations()
{
    if (step != Decorating)
        return false;
    if (tapCategory() || itemPanel.tap([this](int item) { decorate(item); }))
        return true;
    // While toppings are offered, a touch on the cake goes before the next button.
    if (decoCategory == Category::Toppings && cakeTapped())
        placeTopping();
    else if (nextButton.tapped())
        finishDecoration();
    else
        return false;
    return true;
}

bool CakeScreen::tapCategory()
{
    const auto tab = tappedAmong(decorations.categoryIcons);
    if (!tab)
        return false;
    CallSound("10 - tools selcet.mp3");
    TouchEnable(false);
    decoCategory = static_cast<Category>(*tab);
    // Touches stay off until the panel has arrived. Tapping the open category again also brings it
    // in anew, at the first page.
    itemPanel.bringIn(tabs.at(*tab).items, 0.5s).then(unlock());
    return true;
}

void CakeScreen::decorate(int item)
{
    const std::string picture = tabs.at(static_cast<std::size_t>(decoCategory)).items.picture(item);
    switch (decoCategory)
    {
    case Category::Cakes: return wear(finishedCake, picture);
    case Category::Icings: return wear(decorations.creamOverlay, picture);
    case Category::Figures: return wear(decorations.decoOverlay, picture);
    // Nothing changes on the cake yet: the number is kept for placeTopping, which can use it for
    // many touches.
    case Category::Toppings: selectedTopping = item; return;
    }
}

bool CakeScreen::cakeTapped() const
{
    // The area is a box and the cake is round: each reaches a little beyond the other.
    return tapped(decorations.toppingTapArea) || isOnCake(finishedCake.toLocal(touchPoint));
}

void CakeScreen::placeTopping()
{
    const Vec2 touchInCake = finishedCake.toLocal(touchPoint);
    addTo(decorations.toppingLayer, {.picture = toppings.picture(selectedTopping), .at = touchInCake, .scale = 0.5});
    CallSound("test10.mp3");
    CallParticalPizaa(finishedCake, touchInCake, "bl_MackUp.plist");

    // The first topping brings the button in. Later ones find it visible and leave its pulse
    // alone.
    if (!nextButton.sprite.isVisible())
        nextButton.pulse(1.1, 0.2s);
}

void CakeScreen::finishDecoration()
{
    step = Eating;
    CallSound("PlayButton.mp3");
    nextButton.withdraw();
    itemPanel.takeAway();
    decorations.categoryPanel.animate().moveTo(at(-468, 290), 0.5s);
    InstructionCall();
}
} // namespace cake

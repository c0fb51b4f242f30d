/*
 * Lets each vegetable be added once, by dropping five slices of it onto the bread: one to each
 * quarter and one in the middle. The constructor makes all the slices in advance, hidden above the
 * bread, and a tap on an icon only sets its five moving. The icons belong to the panel and leave
 * with it, while the slices belong to the bread and stay there. The owner hears of each vegetable
 * through onLanded, and asks allAdded whether it was the last.
 */
#include "dishes/sandwich/VegetablePanel.h"

#include <algorithm>

namespace sandwich
{
namespace
{
/// A slice's way onto the bread, in the bread's own space.
struct Fall
{
    Vec2 start;
    Vec2 landing;
    Vec2 rest;
};

/// Where four slices lie, one to each quarter of the bread.
struct Quarters
{
    // Two x values and two y values are enough for four corners.
    float left, right, back, front;

    [[nodiscard]] Vec2 corner(std::size_t index) const
    {
        // Indices 0 to 3 run left back, right back, left front, right front. With the lettuce's
        // landing, {115, 300, 266, 131}, index 2 gives (115, 131). The middle slice's index must
        // not come here.
        return {index % 2 == 0 ? left : right, index < 2 ? back : front};
    }
};

constexpr std::size_t middleSlice = 4;
// Shared by all vegetables. The slice drops past its place to 172 and springs back up to 202.
constexpr Fall middleFall{{205, 700}, {205, 172}, {205, 202}};
} // namespace

struct Vegetable
{
    std::string_view icon;
    std::string_view slice;
    Quarters start;
    Quarters landing;
    Quarters rest;
    // A row that sets scale must also write this value, even when it is the default, because the
    // rows are filled by position.
    Seconds settling = 0.15s;
    double scale = 1;

    [[nodiscard]] Fall fall(std::size_t index) const
    {
        return index == middleSlice ? middleFall : Fall{start.corner(index), landing.corner(index), rest.corner(index)};
    }
};

namespace
{
// Lettuce, cucumber, onion, tomato and pepper, from the top of the panel down.
constexpr Vegetable vegetables[] = {
    {"Icon_veg1.png", "sw_slice1.png", {115, 300, 700, 700}, {115, 300, 266, 131}, {85, 330, 260, 135}},
    {"Cut_Icon_veg2.png", "sw_slice2.png", {120, 315, 695, 695}, {105, 290, 296, 141}, {80, 315, 290, 145}, 0.1s},
    {"Icon_veg4.png", "sw_slice4.png", {115, 300, 700, 700}, {120, 305, 293, 138}, {85, 340, 285, 140}},
    {"Icon_veg5.png", "sw_slice6.png", {115, 300, 730, 730}, {115, 300, 296, 141}, {100, 315, 290, 145}, 0.15s, 0.8},
    {"Icon_veg6.png", "sw_slice7.png", {125, 320, 735, 735}, {115, 300, 291, 136}, {110, 295, 285, 140}},
};
} // namespace

VegetablePanel::VegetablePanel(DishScreen& owner, Sprite& bread, Callback landed) :
    Station(owner), vegPanel(add({.picture = "Penel_1.png", .at = at(1045, 340), .z = 50})), onLanded(std::move(landed))
{
    Vec2 slot{92, 480};
    for (const Vegetable& vegetable : vegetables)
    {
        Portion portion{vegetable, addTo(vegPanel, {.picture = vegetable.icon, .at = slot})};
        // The bound is included: indices 0 to 3 are the quarters and 4 is the middle.
        for (std::size_t index = 0; index <= middleSlice; ++index)
            portion.vegSlices.push_back(&addTo(bread, {.picture = vegetable.slice,
                                                       .at = vegetable.fall(index).start,
                                                       .scale = vegetable.scale,
                                                       .hidden = true}));
        portions.push_back(std::move(portion));
        slot.y -= 100;
    }
}

bool VegetablePanel::tap()
{
    for (Portion& portion : portions)
    {
        if (portion.added || !screen.tapped(portion.vegIcon))
            continue;
        // Marked at the tap, not at the landing, so a second tap cannot drop the same slices
        // again.
        portion.added = true;
        drop(portion);
        return true;
    }
    return false;
}

void VegetablePanel::drop(const Portion& portion) const
{
    // Half a second is the length of the fall, so the sound comes as the slices touch the bread.
    screen.animate().wait(0.5s).then(sound("CuttingVeg1.mp3"));
    for (std::size_t index = 0; index <= middleSlice; ++index)
    {
        const Fall fall = portion.vegetable.fall(index);
        Sprite& slice = *portion.vegSlices[index];
        slice.setZ(sliceZ); // over all that fell before it
        Timeline& way = slice.animate();
        way.show().moveTo(fall.landing, 0.5s).moveTo(fall.rest, portion.vegetable.settling);
        // All five slices take equally long, so the end of the middle one stands for the whole
        // vegetable and onLanded is called once.
        if (index == middleSlice)
            way.then(praise(), onLanded);
    }
}

bool VegetablePanel::allAdded() const
{
    // Already true while the last slices are still falling, so it does not mean that they lie on
    // the bread.
    return std::ranges::all_of(portions, &Portion::added);
}

void VegetablePanel::leave() const
{
    vegPanel.animate().moveTo(at(1550, 340), 0.5s);
}
} // namespace sandwich

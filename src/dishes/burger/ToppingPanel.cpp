/*
 * Shows the row of topping icons and lets them be chosen strictly in order. The index due ties it
 * all together: it picks the entry in row, the sprite in icons and the Topping value, so all three
 * must keep the same order. A tap moves due on to an icon that is still dim, and that icon cannot
 * be chosen until unlockNext() has lit it.
 */
#include "dishes/burger/ToppingPanel.h"

#include <array>

namespace burger
{
namespace
{
struct Icon
{
    std::string_view picture;
    float x;
    double scale;
    std::string_view voice;
};

constexpr std::array<Icon, 6> row{{
    {"Icon_Mayonnaise.png", 268, 0.7, "YouchooseMayonnaise.mp3"},
    {"Icon_Cabbage.png", 388, 0.7, "YouchoosCabbage.mp3"},
    {"Icon_Tikki.png", 503, 0.7, "YouchoosTikki.mp3"},
    {"Icon_Cheese.png", 623, 0.75, "YouchooseChees.mp3"},
    {"Icon_veg4.png", 748, 0.85, "YouChooseOnion.mp3"},
    {"Icon_veg5.png", 868, 0.85, "YouChooseTomato.mp3"},
}};

constexpr int locked = 100;
constexpr int unlocked = 255;
} // namespace

ToppingPanel::ToppingPanel(DishScreen& owner) : Station(owner)
{
    const Mapping onPanel = about({568, 550});
    Sprite& panel = add({.picture = "Penel.png", .at = onPanel(568, 550)});
    panel.setScale(fit(1.14, 1));
    layers.add(panel);
    for (const Icon& icon : row)
    {
        Sprite& sprite =
            add({.picture = icon.picture, .at = onPanel(icon.x, 550), .scale = icon.scale, .opacity = locked});
        icons.push_back(&sprite);
        layers.add(sprite);
    }
    icons.front()->setOpacity(unlocked);
    bounce(*icons.front(), 0.6, 0.4s, 0.7).forever();
}

std::optional<Topping> ToppingPanel::tap()
{
    // After the last topping due equals icons.size(), so that test must come before icons[due] is
    // read. An icon still fading in is refused too, as its opacity is not yet 255.
    if (due == icons.size() || icons[due]->opacity() != unlocked || !screen.tapped(*icons[due]))
        return std::nullopt;
    icons[due]->stopAnimations();
    icons[due]->setScale(fit(0.7));
    CallSound(row.at(due).voice);
    // The old value is returned and due moves on: the first tap gives Mayonnaise (0) and leaves
    // due at 1, the cabbage.
    return static_cast<Topping>(due++);
}

void ToppingPanel::unlockNext(Seconds delay)
{
    // Must not be called after the last topping, when at() would throw.
    beckon(icons.at(due)->animate().wait(delay).fadeTo(unlocked, 0.1s), 0.6, 0.2s, 0.7);
}
} // namespace burger

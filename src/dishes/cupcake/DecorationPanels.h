#pragma once

#include "dishes/cupcake/Decoration.h"
#include "kit/GameScreen.h"

#include <optional>
#include <vector>

namespace cupcake
{
/// The tray on the left, which offers wrappers, creams or toppings, and the tray on the right, which pages through
/// them. Toppings need a cream to lie on, and once one is chosen the wrapper and the cream are settled.
class DecorationPanels
{
public:
    explicit DecorationPanels(GameScreen& owner);

    void open();
    /// Offers wrappers and creams again, as at the start.
    void reset();

    // Each of these offers the screen's present tap to one part of the trays.
    bool tapMainIcon();
    bool tapArrow();
    std::optional<Decoration> tapIcon();

    [[nodiscard]] std::optional<Decoration> chosenTopping() const;
    void dropTopping() { selectionBox.hide(); }

private:
    Sprite& addMainIcon(std::string_view picture, float y);
    Sprite& addArrow(float x, bool flipped);
    [[nodiscard]] bool tappedUnlocked(const Sprite& mainIcon) const;
    [[nodiscard]] Decoration offeredIn(std::size_t slot) const;
    void turnTo(int newPage);
    void CallChangeSubIcon();
    void unlockToppings();

    GameScreen& screen;
    Panel decoPanel = Panel::Wrappers;
    int page = 1;
    int toppingKind = 1;

    Sprite& mainPanel = screen.add({.picture = "Penel_2.png", .at = screen.at(110, 320), .hidden = true});
    Sprite& cupIcon = addMainIcon("Main_icon_Cup.png", 365);
    Sprite& creamIcon = addMainIcon("Main_icon_Cream.png", 235);
    Sprite& jellyIcon = addMainIcon("Main_icon_Jelly.png", 90);

    Sprite& iconPanel = screen.add({.picture = "Penel_1.png", .at = screen.at(1010, 348), .hidden = true});
    std::vector<Sprite*> icons;
    /// Shows exactly while a topping is chosen.
    Sprite& selectionBox = Staging::addTo(iconPanel, {.picture = "Box_Set.png", .z = 1, .hidden = true});
    Sprite& nextArrow = addArrow(181, false);
    Sprite& previousArrow = addArrow(1, true);
};
} // namespace cupcake

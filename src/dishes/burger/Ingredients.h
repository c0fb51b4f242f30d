#pragma once

#include "kit/DragAndDrop.h"
#include "kit/Station.h"

#include <vector>

namespace burger
{
/// What goes into the home-made patty: it is shown all together, and then spooned, cracked and poured into a pan.
/// Every ingredient ends in the screen's CompleteedTask().
class Ingredients : Station
{
public:
    explicit Ingredients(DishScreen& owner);

    void bringInShelf();
    /// The shelf makes way for the pan, the spoon and the first jar.
    void bringInPan();
    /// Locks touch until the next jar stands ready.
    void bringInNextJar();

    /// True if the screen's present tap took the spoon, an egg or the milk.
    bool tap();
    void carrySpoon(Vec2 finger);
    void pointAtWhatIsDue();

    /// The heap that stirring turns into the mixture.
    [[nodiscard]] Sprite& firstInPan() const { return *panItems.front(); }
    void hideTheOthers() const;

    Sprite& mixingPan = add({.picture = "Pan_25.png", .at = centred(1500, 280), .hidden = true});

private:
    [[nodiscard]] std::vector<Sprite*> makePanItems() const;
    Timeline& slideIn(Sprite& thing, Seconds delay, Vec2 point) const;
    void fillSpoon();
    void emptySpoon();
    void AddItemInPam();
    void crackEgg();
    void pourMilk();

    /// Level with the next arrow, so that the milk stands clear of it on any window.
    const Mapping onShelf = about({568, 275});
    std::vector<Sprite*> shelfItems;
    const std::vector<Sprite*> panItems = makePanItems();
    Sprite& ingredientJar = add({.picture = "burger_screen1_item1.png", .at = centred(1500, 280), .hidden = true});
    Sprite& spoon = add({.picture = "spoone.png", .at = centred(1500, 240), .hidden = true});
    Sprite& spoonLoad = addTo(spoon, {.picture = "Pan_items1.png", .hidden = true});
    Sprite& toolMarker = addProbe({.picture = "Pan_items2.png", .scale = 0.15});
    Sprite& jarMarker = addProbe({.picture = "Pan_items2.png", .at = centred(920, 335), .scale = 0.3});
    Sprite& panMarker = addProbe({.picture = "Pan_items2.png", .at = centred(568, 270), .scale = 0.2});
    std::size_t due = 0; ///< the ingredient's place in the recipe
    bool onSecondSpoonful = false;
};
} // namespace burger

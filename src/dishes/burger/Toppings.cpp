/*
 * Decides what happens once a topping is chosen, and drops it on the bun. Cabbage, tikki and
 * cheese fall at once, while mayonnaise has to be spread and onion and tomato cut first.
 * TaskCompete() then brings the bun in, starts the fall and either lights the next icon or, after
 * the tomato, closes the burger.
 */
#include "dishes/burger/Veg_CuttingBurger.h"

#include <array>

namespace burger
{
namespace
{
/// How a topping falls onto the bun.
struct Drop
{
    std::string_view picture;
    float landingY; ///< in the bun's own space
    Seconds delay;  ///< lets the bun come back first
    Seconds nextIcon;
};

/// From the cabbage on.
constexpr std::array<Drop, 5> drops{{
    {"Cabbage.png", 200, 0s, 1.9s},
    {"burger_screen7_Tikki.png", 218, 0s, 1.9s},
    {"Burger_Cheese.png", 205, 0s, 3.9s},
    {"burger_screen7_icon_item5.png", 220, 2s, 3.9s},
    {"burger_screen7_icon_item4.png", 215, 2s, {}},
}};

const Drop& dropOf(Topping topping)
{
    // Mayonnaise has no entry, so the index is one less than the topping: Cabbage (1) reads entry
    // 0 and Tomato (5) entry 4. Mayonnaise itself would wrap round and make at() throw.
    return drops.at(static_cast<std::size_t>(topping) - 1);
}
} // namespace

bool Veg_CuttingBurger::tapPanel()
{
    // While the pad is on its way the panel is not even asked, because its tap() would use the
    // topping up.
    const std::optional<Topping> chosen = cutInProgress ? std::nullopt : panel.tap();
    if (!chosen)
        return false;

    topping = *chosen;
    if (topping == Topping::Mayonnaise)
        callMayonnaise();
    else if (topping == Topping::Onion || topping == Topping::Tomato)
        pad.layOut(topping == Topping::Onion ? "sw_onion1_" : "tomato");
    else
        TaskCompete();
    return true;
}

void Veg_CuttingBurger::callBun()
{
    pad.leave();
    bunBase.animate().wait(1.2s).show().moveTo(onBun(568, 370), 0.9s);
}

/// The topping in hand is ready to go on the bun.
void Veg_CuttingBurger::TaskCompete()
{
    playStep(ToppingReady);
    callBun();
    dropTopping();
    // No icon follows the tomato, so unlockNext() must not be reached.
    if (topping == Topping::Tomato)
        return closeBurger();

    panel.unlockNext(dropOf(topping).nextIcon);
    // The toppings after cheese and after onion need cutting, so the bun makes room for the pad.
    if (topping >= Topping::Cheese)
        swapBunForPad();
}

void Veg_CuttingBurger::dropTopping()
{
    const Drop& drop = dropOf(topping);
    const Vec2 landing{313, drop.landingY};
    // As a child of the bun the piece moves away and comes back with it. Cabbage falls from 700 to
    // 200, springs to 210 and settles at 200.
    Sprite& piece = addTo(bunBase, {.picture = drop.picture, .at = {313, 700}, .hidden = true});

    Timeline& fall = piece.animate().wait(drop.delay).show().moveTo(landing, 1.5s);
    fall.moveTo(landing + Vec2(0, 10), 0.2s).then(sound("CuttingVeg1.mp3"));
    fall.moveTo(landing, 0.2s).then(praise(), unlock());
}

void Veg_CuttingBurger::swapBunForPad()
{
    cutInProgress = true;
    // The onion's fall takes 2 + 1.5 + 0.2 + 0.2 = 3.9 s, so the bun leaves only after it has
    // landed. The next icon is lit a little before that, and cutInProgress holds back taps on it
    // until the pad has arrived.
    bunBase.animate().wait(4.5s).moveTo(at(-320, 370), 0.9s).hide();
    pad.comeBack(4.5s).then([this] { cutInProgress = false; });
}
} // namespace burger

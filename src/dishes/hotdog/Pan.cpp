/*
 * Builds the stove, the pan and what lies in it, and handles the bowls that are emptied over it.
 * Bowls wait off to the right until callBowl() slides them in, and tipOverPan() then places them
 * above the pan. Points given through byPan keep their distance from the pan.
 */
#include "dishes/hotdog/HotDogScreen.h"

namespace hotdog
{
HotDogScreen::Pan HotDogScreen::makePan()
{
    Sprite& gasStove = add({.picture = "burger_screen5_gasstove.png", .at = at(1500, 220), .scale = 0.85});
    Sprite& fryingPan = add({.picture = "New_Muffins_Pan.png", .at = at(-350, 220), .scale = 0.85, .flipped = true});
    // Made before the rest because the onion, garlic, salt and paprika become its children. At
    // scale 0 it keeps them out of sight too.
    Sprite& oil = add({.picture = "Pasta_Pan_oil.png", .at = at(450, 292), .scale = 0, .z = 2, .opacity = 150});
    return {
        .gasStove = gasStove,
        .fryingPan = fryingPan,
        .oilFilm =
            add({.picture = "Pasta_Pan_oil.png", .at = at(450, 292), .scale = 0.85, .opacity = 150, .hidden = true}),
        .panOil = oil,
        .onionPieces = makeOnionPieces(oil),
        .panGarlic = addTo(oil, {.picture = "Burrito_Bowl_garlic.png", .at = {375, 434}, .scale = 0.5, .hidden = true}),
        .panSalt = addTo(oil, {.picture = "salt1.png", .at = {184, 228}, .scale = 0}),
        .panPaprika = addTo(oil, {.picture = "Pasta_Pan_paprika.png", .at = {225, 218}, .scale = 0})};
}

void HotDogScreen::InstructionCallAfter()
{
    pan.gasStove.animate().moveTo(byPan(450, 290), 1s).then([this] { callOil(); });
    pan.fryingPan.animate().wait(1s).moveTo(byPan(340, 286), 1s).then(unlock());
}

HotDogScreen::Bowl HotDogScreen::makeBowl(std::string_view content, Vec2 contentPoint)
{
    Sprite& back = add({.picture = "Hot_Dog_Bowl1.png", .at = at(1450, 288)});
    // The content hangs from the back, so it follows when whole, which groups just back and front,
    // is moved.
    return {.back = back,
            .content = addTo(back, {.picture = content, .at = contentPoint}),
            .front = add({.picture = "Hotdog_Bowl2.png", .at = at(1450, 288)})};
}

Timeline& HotDogScreen::callBowl(const Bowl& bowl, Seconds delay, float x)
{
    return bowl.whole.animate().wait(delay).moveTo(at(x, 288), 1s);
}

void HotDogScreen::tipOverPan(const Bowl& bowl)
{
    bowl.whole.stopAnimations(); // if it is still sliding in, the slide would carry it off in mid-pour
    // Lower than the 2 of panOil, so the pieces falling into the oil are drawn over the bowl.
    bowl.whole.setZ(1);
    bowl.whole.setRotation(-50);
    bowl.whole.setPosition(byPan(637, 505));
}
} // namespace hotdog

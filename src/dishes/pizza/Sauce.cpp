/*
 * Lets the player spread sauce by rubbing one picture away to show another. tapSpoon() takes the
 * spoon and captures the plain pizza on the canvas, with the sauced one placed beneath.
 * spreadSauce() strokes until the spreader reports the spots covered, and finishSauce() drops the
 * canvas and calls the cheese.
 */
#include "dishes/pizza/PizzaScreen.h"

namespace pizza
{
namespace
{
// Ten spots spread over the base; together they decide when the sauce counts as done.
constexpr Marker sauceSpots[] = {{{330, 377}}, {{480, 405}}, {{600, 355}}, {{590, 270}}, {{475, 242}},
                                 {{290, 320}}, {{345, 255}}, {{370, 330}}, {{530, 315}}, {{455, 315}}};
}

PizzaScreen::Sauce PizzaScreen::makeSauce()
{
    Group bowl;
    for (const char* layer : {"Pizza_Bowl_1.png", "Pizza_Bowl_Souce.png", "Pizza_Bowl_2.png"})
        bowl.add(add({.picture = layer, .at = at(1450, 194), .hidden = true}));
    Sprite& spoon = add({.picture = "Sauce_Spoon1.png", .at = at(1450, 280), .z = 160, .hidden = true});
    // With this marking, a spot already met does not block a neighbour that is still unmarked
    // under the same stroke.
    const MarkerLayout spots{.markers = sauceSpots,
                             .place = at,
                             .picture = "Dummy_1_1.png",
                             .scale = 0.7,
                             .marking = Marking::FirstMetStillUnmarked};

    // The rubbing brush and the probe that meets the spots have their own offsets, so they do not
    // lie at the same point of the spoon.
    return {.sauceBowl = bowl,
            .sauceSpoon = spoon,
            .spreader = {.canvas = canvas,
                         .tool = spoon,
                         .brush = canvas.addBrush("Eat.png", 0.65),
                         .brushOffset = fit(-60, -50),
                         .probe = addProbe({.picture = "Dummy_1_1.png"}),
                         .probeOffset = fit(-20, -60),
                         .markers = {*this, spots}}};
}

void PizzaScreen::callSauce()
{
    sauce.sauceBowl.animate().show().moveTo(at(819, 194), 1s);
    sauce.sauceSpoon.animate().show().moveTo(at(889, 280), 1s);
}

bool PizzaScreen::tapSpoon()
{
    if (!tapped(sauce.sauceSpoon, AwaitSpoon))
        return false;
    step = SpreadingSauce;
    sauce.sauceSpoon.setZ(150);
    // Done at the tap, before any stroke, so that the canvas is ready when the finger first moves.
    CaptureState();
    return true;
}

/// The plain base goes onto the canvas, and the sauced one waits beneath it to be rubbed into view.
void PizzaScreen::CaptureState()
{
    // Captured before the base is hidden, or the canvas would show the pan without it.
    canvas.CaptureState(Group{background, pie.pizzaPanBase, base, pie.pizzaPanTop} + sauce.sauceBowl);
    base.hide();
    pie.pizzaSurface.show();
}

void PizzaScreen::spreadSauce(Vec2 finger)
{
    if (sauce.spreader.stroke(finger) == Spreader::Covered)
        finishSauce();
}

void PizzaScreen::finishSauce()
{
    // The sprites beneath take over from here, with the sauced surface fully in view.
    canvas.hide();
    // Set at once to the scale that slidePizza() aims for, so the slide changes the place and not
    // the size.
    pie.layers.setScale(fit(1.25));
    slidePizza(0.5s, at(568, 308), at(568, 314), 1.25, 1s);
    sauce.sauceBowl.animate().moveTo(at(1500, 194), 1s).hide();
    sauce.sauceSpoon.animate().moveTo(at(1500, 280), 1s).hide();
    callCheese();
}
} // namespace pizza

/*
 * Runs a meal as a loop. serve() photographs the layers onto the screen's canvas and hides the
 * live food; each bite then erases a piece and marks checkpoints. Once all are marked, finish()
 * hides the canvas and brings in the button that serves again. `served` gates the bites, so none
 * count between finish() and the next serve().
 */
#include "kit/EatingStage.h"

namespace
{
constexpr Vec2 buttonRest{568, 750};
}

EatingStage::EatingStage(DishScreen& owner, Meal description) :
    Station(owner),
    meal(std::move(description)),
    markers(*this, meal.markers),
    biteBrush(screen.canvas.addBrush("Eat.png", meal.biteScale)),
    EatAgainButton(add({.picture = "BT_Eat Again.png", .at = at(buttonRest), .z = meal.buttonZ, .hidden = true}))
{
}

void EatingStage::serve()
{
    // On a second serving the food is still hidden from the first, and the visibility test below
    // would leave it out of `bitable`.
    meal.food.show();
    // A layer left hidden, such as a decoration never chosen, is not food: its box may reach over the bare table.
    bitable = {};
    for (Node* part : meal.plate)
        if (part->isVisible())
            bitable.add(*part);
    screen.canvas.CaptureState(Group{screen.background} + meal.layers);
    meal.food.hide();

    markers.reset();
    served = true;
    screen.step = meal.eatStep;
}

Callback EatingStage::serving()
{
    return [this] { serve(); };
}

bool EatingStage::tap()
{
    if (screen.tapped(EatAgainButton))
        eatAgain();
    else if (served && bitable.covers(screen.touchPoint))
        bite();
    else
        return false;
    return true;
}

void EatingStage::bite()
{
    CallSound("eat 2.mp3");
    screen.canvas.drawBrush(biteBrush, screen.touchPoint);
    markers.mark(biteBrush.box());
    if (markers.allMarked())
        finish();
}

void EatingStage::finish()
{
    served = false;
    screen.step = meal.finishedStep;
    screen.canvas.hide();
    screen.menu.open();
    EatAgainButton.animate().wait(0.5s).show().moveTo(at(meal.buttonStop), 1.2s);
}

void EatingStage::eatAgain()
{
    // The tap may come while the button is still sliding in, and a running slide would carry it
    // off from its resting place.
    EatAgainButton.stopAnimations();
    EatAgainButton.hide();
    EatAgainButton.setPosition(at(buttonRest));
    serve();
    if (meal.onServedAgain)
        meal.onServedAgain();
}

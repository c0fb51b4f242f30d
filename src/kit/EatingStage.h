#pragma once

#include "kit/CheckpointMarkers.h"
#include "kit/Station.h"

/// What a dish tells the eating stage about itself.
struct Meal
{
    Group plate;  ///< taps in the box of any of these that is shown when the dish is served are bites
    Group layers; ///< photographed in this order, over the background
    Group food;   ///< the layers that the photograph replaces; the others show through the bites
    MarkerLayout markers;
    double biteScale = 1;
    int eatStep;
    int finishedStep;
    int buttonZ = 50000000;
    Vec2 buttonStop{568, 350};
    Callback onServedAgain{};
};

/// The end of a dish: it is eaten bite by bite, and then served again for as long as the child likes.
class EatingStage : Station
{
public:
    EatingStage(DishScreen& owner, Meal description);

    /// Puts the whole dish on the canvas. Bites count from now until it is eaten up.
    void serve();
    /// A cue for serve(), to end a prompt with.
    [[nodiscard]] Callback serving();

    /// True if the screen's present tap took a bite or asked for more.
    bool tap();

private:
    void bite();
    void finish();
    void eatAgain();

    Meal meal;
    BiteMarkers markers;
    Group bitable; ///< what of the plate is in the photograph
    Sprite& biteBrush;
    Sprite& EatAgainButton;
    bool served = false;
};

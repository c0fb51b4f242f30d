#include "dishes/stations/RollingTable.h"

using namespace dough;

namespace
{
/// From this stroke on, the dough shows its next picture and slowly spreads.
struct Flattening
{
    int stroke;
    double fromScale, toScale;
};

constexpr std::array<Flattening, 3> flattenings{{{1, 0.5, 0.6}, {66, 0.6, 0.85}, {116, 0.85, 1}}};
constexpr int lastStroke = 150;
constexpr Vec2 middle{568, 330};
} // namespace

void RollingTable::flourTheTable()
{
    screen.TouchEnable(false);
    station.panWithDough.animate().wait(2s).moveTo(at(-320, 280), 1.5s);
    flourSpoon.animate().wait(2s).moveTo(at(568, 500), 1.5s).wait(0.9s).moveTo(at(-300, 500), 1.5s).hide();
    spoonFlour.animate().wait(3.5s).moveTo({45, 0}, 0.8s).with().scaleTo(0, 0.8s);
    station.rollingTable.animate().wait(3.2s).fadeTo(255, 0.8s).then(unlock(), [this] { offerDough(); });
}

void RollingTable::offerDough()
{
    screen.step = AwaitDough;
    station.panWithDough.animate().moveTo(at(248, 280), 0.8s);
    screen.hand.show({{575, 345}, {255, 275}, 0.8s});
}

bool RollingTable::tap()
{
    if (screen.tapped(dough, AwaitDough))
    {
        // The dough may still be sliding in: it goes on to its place unless the finger carries it off first.
        screen.step = CarryingDough;
        station.pan.stopAnimations();
        station.pan.animate().moveTo(at(-320, 280), 0.8s);
        dough.setZ(1);
        dough.setScale(fit(0.5));
        return true;
    }
    if (screen.tapped(rollingPin, AwaitPin) || screen.tapped(rollingPin, Rolling))
    {
        // As with the dough, a pin that is still sliding in goes on to its place, and the hand with it.
        screen.step = Rolling;
        rollingPin.setZ(2);
        return true;
    }
    return false;
}

bool RollingTable::drag(Vec2 finger)
{
    if (screen.step == CarryingDough)
    {
        dough.stopAnimations();
        if (DragAndDrop{.item = dough, .probe = dragBox, .target = targetBox}.follow(finger))
            dropDough();
    }
    if (screen.step != Rolling)
        return false;
    rollingPin.stopAnimations();
    return roll(finger);
}

void RollingTable::dropDough()
{
    screen.step = AwaitPin;
    screen.hand.hide();
    dough.setPicture(pictures.lump);
    if (pictures.landsInMiddle)
        dough.setPosition(at(middle));
    rollingPin.animate().moveTo(at(568, 530), 1.2s).then([this] {
        if (screen.step != AwaitPin) // taken as it came in: the child needs no hand to roll
            return;
        screen.step = Rolling;
        screen.hand.show({{545, 370}, {545, 525}, 0.8s});
    });
}

bool RollingTable::roll(Vec2 finger)
{
    const bool onDough = strokes.stroke({.item = rollingPin, .probe = rollingPin, .target = targetBox}, finger);
    rollingPin.setPicture(onDough && strokes.strokeCount % 5 != 0 ? "Rolling_2.png" : "Rolling_1.png");
    if (!onDough)
        return false;

    targetBox.setPosition(at(566, 330));
    dough.setPosition(at(middle));
    for (std::size_t i = 0; i < flattenings.size(); ++i)
    {
        if (flattenings[i].stroke != strokes.strokeCount)
            continue;
        dough.setPicture(pictures.flatter[i]);
        dough.setScale(fit(flattenings[i].fromScale));
        dough.animate().scaleTo(fit(flattenings[i].toScale), 3s);
    }
    if (strokes.strokeCount < lastStroke)
        return false;
    finish();
    return true;
}

void RollingTable::finish()
{
    screen.step = Rolled;
    dough.stopAnimations();
    dough.setScale(fit());
    station.rollingTable.hide();
    rollingPin.animate().moveTo(at(-300, 530), 1.2s).hide().then([this] {
        if (screen.step == Rolled)
            screen.CompleteedTask();
    });
}

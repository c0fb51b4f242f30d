/*
 * Walks an oven through one baking as a state machine. OwenCall() slides the oven in on its first
 * call and afterwards shows the hand for the present state, while tap() turns a touch into a
 * change of state and tells the dish what happened. A tap sets the new state before its animation
 * starts, so a further tap on the way is judged by the new state. The start dial leads, after a
 * pause, to the baking, whose end runs the screen's finishStep() and leaves the door waiting to be
 * opened.
 */
#include "dishes/stations/Oven.h"

Oven::Oven(DishScreen& owner, OvenSetup description) : Station(owner), setup(std::move(description))
{
    panel.hide();
}

Oven::~Oven()
{
    // The music is replaced as Baking begins and restored as the baked dish is taken out, so just
    // these two states leave something to put back.
    if (state == State::Baking || state == State::Baked)
        music::restore();
}

Sprite& Oven::addKnob(std::string_view picture, float y)
{
    return addTo(ovenSprite, {.picture = picture, .at = {444, y}, .scale = 0.3});
}

Sprite& Oven::addToPanel(std::string_view picture, float x)
{
    return add({.picture = picture, .at = at(x, 320), .z = panelZ});
}

void Oven::OwenCall()
{
    switch (state)
    {
    case State::Parked:
        state = State::Arriving;
        ovenSprite.animate().show().moveTo(setup.place(setup.form.stop), 0.9s).then([this] {
            if (state != State::Arriving) // a quick child has opened it on its way
                return;
            state = State::AwaitOpening;
            OwenCall();
        });
        return;
    case State::AwaitOpening: return point(setup.form.firstHint);
    case State::AwaitDish: return point({{440, 345}, {310, 198}, 0.7s});
    case State::AwaitShutting: return point({{473, 190}, {528, 190}, 0.4s});
    case State::AwaitKnob: return point(setup.form.knobHint);
    // The panel is stretched over the window whatever the oven's own mapping, so its hints are too.
    case State::AwaitFirstDial: return screen.hand.show({{270, 320}, {320, 320}, 0.4s});
    case State::AwaitStartDial:
        if (setup.form.startHintWaits)
            return screen.hand.showAfterLeg({{585, 320}, {535, 320}, 0.5s}, screen.at);
        return screen.hand.show({{535, 320}, {585, 320}, 0.5s});
    case State::Baked: return point({{532, 453}, {472, 453}, 0.7s});
    default: return;
    }
}

Callback Oven::next()
{
    return [this] { OwenCall(); };
}

Oven::Event Oven::tap(const Node& food)
{
    if (state == State::AwaitDish && screen.tapped(food))
    {
        // The step is played again under its own number, because the walk through the oven is kept
        // in state and not in the dish's step.
        state = State::AwaitShutting;
        screen.playStep(screen.step);
        return Event::DishTapped;
    }
    if (tapControls())
        return Event::ControlUsed;
    return doorTapped() ? tapDoor() : Event::None;
}

bool Oven::doorTapped() const
{
    return Group{ovenInner, ovenDoorHotspot}.covers(screen.touchPoint);
}

bool Oven::knobTapped() const
{
    return Group{ovenKnobBase1, ovenKnobBase2}.covers(screen.touchPoint);
}

Oven::Event Oven::tapDoor()
{
    switch (state)
    {
    case State::Arriving:
    case State::AwaitOpening:
        swingDoor(setup.form.dishNeedsTap ? State::AwaitDish : State::AwaitShutting, true);
        return Event::DoorOpened;
    case State::AwaitShutting:
        swingDoor(State::AwaitKnob, false);
        screen.animate().wait(0.15s).then(next());
        return Event::DoorShut;
    case State::Baked:
        screen.TouchEnable(false);
        music::restore();
        ovenGlow.animate().fadeTo(0, 1s).hide();
        swingDoor(State::Emptied, true);
        return Event::TakenOut;
    default: return Event::None;
    }
}

void Oven::swingDoor(State nextState, bool open)
{
    state = nextState;
    screen.hand.hide();
    CallSound("fridge_Door.mp3");
    ovenInner.setPicture("Oven4.png");
    // The inside shows exactly when the shut door does not, so the two must change together.
    ovenInner.setVisible(open);
    ovenDoorClosed.setVisible(!open);
    ovenDoorHotspot.setPosition({221, open ? -3 : 247});
}

bool Oven::tapControls()
{
    if (state == State::AwaitKnob && knobTapped())
    {
        // This has to be set before the call: OwenStartButtonProcess() opens the panel at
        // AwaitFirstDial and starts the baking at any other state.
        state = State::AwaitFirstDial;
        OwenStartButtonProcess();
    }
    else if (state == State::AwaitFirstDial && screen.tapped(ovenDial1))
        turnDial(ovenDial1, State::AwaitStartDial);
    else if (state == State::AwaitStartDial && screen.tapped(ovenStartDial))
    {
        turnDial(ovenStartDial, State::Starting);
        ovenKnob2.setRotation(270);
        // The state is Starting when this runs, so the second call goes on to the baking. The
        // dial's turn takes 0.4s of the 1.1s, which leaves the panel in view for another 0.7s.
        screen.animate().wait(1.1s).then([this] { OwenStartButtonProcess(); });
    }
    else
        return false;
    CallSound("10 - tools selcet.mp3");
    OwenCall();
    return true;
}

void Oven::turnDial(Sprite& dial, State nextState)
{
    state = nextState;
    screen.playStep(screen.step);
    dial.animate().rotateBy(360, 0.4s).then(unlock());
}

void Oven::OwenStartButtonProcess()
{
    if (state == State::AwaitFirstDial)
        return panel.show();

    state = State::Baking;
    panel.hide();
    screen.playStep(setup.bakingStep);
    if (setup.onBakingStarts)
        setup.onBakingStarts();
    music::replaceWith("OvenSound.mp3");
    ovenGlow.animate().show().fadeTo(255, 1s);
    // The order counts: state must be Baked before next() runs, or OwenCall() would find Baking
    // and show no hint. finishStep() stands between them, ahead of the hint at the door.
    Group{ovenKnob1, ovenKnob2}.animate().rotateBy(720, 5s).then([this] { state = State::Baked; }, unlock(),
                                                                 finishStep(), next());
}

Timeline& Oven::leave(Vec2 point, Seconds time)
{
    return ovenSprite.animate().moveTo(setup.place(point), time).hide();
}

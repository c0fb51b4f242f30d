#pragma once

#include "kit/Station.h"

/// How an oven stands and is loaded. Points are design points.
struct OvenForm
{
    Vec2 stop;
    Vec2 shutDoor;
    Hint firstHint;
    Hint knobHint;
    bool dishNeedsTap;           ///< or else the dish goes in by itself as the door opens
    bool startHintWaits = false; ///< until the first dial has finished turning
};

/// The pizza's and the cake's.
constexpr OvenForm loadedByHand{.stop{568, 380},
                                .shutDoor{522, 325},
                                .firstHint{{483, 440}, {538, 440}, 0.4s},
                                .knobHint{{650, 405}, {690, 405}, 0.4s},
                                .dishNeedsTap = true};
/// The cupcake's and the gingerbread's. It stands further left, and the hand shows its door being pulled down.
constexpr OvenForm loadedByItself{.stop{505, 380},
                                  .shutDoor{460, 325},
                                  .firstHint{{440, 345}, {310, 198}, 0.7s},
                                  .knobHint{{587, 405}, {627, 405}, 0.4s},
                                  .dishNeedsTap = false,
                                  .startHintWaits = true};

struct OvenSetup
{
    OvenForm form;
    Mapping place;
    int bakingStep;
    Callback onBakingStarts{};
};

/// The oven, and the walk through it: door, dish, door, knob, two dials, five seconds of baking, door.
/// The dish moves its own food, when tap() tells it to, and its CompleteedTask() runs when the baking is done.
class Oven : Station
{
public:
    static constexpr int z = 1000;

    /// What a tap did.
    enum class Event
    {
        None,
        DoorOpened, ///< bring the food, then call OwenCall()
        DishTapped, ///< move the food inside, then unlock touch and call OwenCall()
        DoorShut,
        ControlUsed,
        TakenOut ///< touch is locked: bring the food out
    };

    Oven(DishScreen& owner, OvenSetup description);
    /// Leaving the kitchen must not leave the oven humming.
    ~Oven();

    /// The first call slides the oven in; later ones point at whatever comes next.
    void OwenCall();
    /// A cue for OwenCall().
    [[nodiscard]] Callback next();

    /// Offers the screen's present tap to the oven and to the food that is going into it.
    Event tap(const Node& food);

    /// Draws the shut door over food of this z, which is then seen through its window.
    void shutDoorOver(int foodZ) { ovenDoorClosed.setZ(foodZ + 1); }

    /// Slides the oven away to a design point. The result is its timeline, for what follows.
    Timeline& leave(Vec2 point, Seconds time);

private:
    enum class State
    {
        Parked,
        Arriving,
        AwaitOpening,
        AwaitDish,
        AwaitShutting,
        AwaitKnob,
        AwaitFirstDial,
        AwaitStartDial,
        Starting,
        Baking,
        Baked,
        Emptied
    };

    [[nodiscard]] bool doorTapped() const;
    [[nodiscard]] bool knobTapped() const;
    Event tapDoor();
    bool tapControls();
    void swingDoor(State nextState, bool open);
    void turnDial(Sprite& dial, State nextState);
    void OwenStartButtonProcess();
    void point(const Hint& hint) { screen.hand.show(hint, setup.place); }
    Sprite& addKnob(std::string_view picture, float y);
    Sprite& addToPanel(std::string_view picture, float x);

    static constexpr int panelZ = 1005;

    OvenSetup setup;
    State state = State::Parked;

    Sprite& ovenSprite = add({.picture = "Oven1.png", .at = setup.place(-300, 320), .z = z, .hidden = true});
    Sprite& ovenDoorClosed =
        add({.picture = "Oven2.png", .at = setup.place(setup.form.shutDoor), .z = z, .hidden = true});
    /// The heat, seen through the glass or the open door only once the oven has been started.
    Sprite& ovenGlow = addTo(ovenSprite, {.picture = "Oven_Glow.png", .at = {209, 142}, .opacity = 0, .hidden = true});
    Sprite& ovenInner = addTo(ovenSprite, {.picture = "Oven2.png", .at = {209, 116}});
    Sprite& ovenDoorHotspot = addTo(ovenSprite, {.picture = "Oven_Button1.png", .at = {221, 260}, .opacity = 0});
    Sprite& ovenKnobBase1 = addKnob("Oven_Button1.png", 189);
    Sprite& ovenKnob1 = addKnob("Oven_Button2.png", 189);
    Sprite& ovenKnobBase2 = addKnob("Oven_Button3.png", 118);
    Sprite& ovenKnob2 = addKnob("Oven_Button4.png", 118);

    Sprite& ovenPanelDim = addDimPanel(panelZ);
    Sprite& ovenPanelBack = addToPanel("Oven_ButtonBG.png", 568);
    Sprite& ovenDialBase1 = addToPanel("Oven_Button1.png", 450);
    Sprite& ovenDial1 = addToPanel("Oven_Button2.png", 450);
    Sprite& ovenDialBase2 = addToPanel("Oven_Button3.png", 682);
    Sprite& ovenStartDial = addToPanel("Oven_Button4.png", 682);
    const Group panel{ovenPanelDim, ovenPanelBack, ovenDialBase1, ovenDial1, ovenDialBase2, ovenStartDial};
};

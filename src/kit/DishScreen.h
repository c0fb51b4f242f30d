#pragma once

#include "kit/Cues.h"
#include "kit/GameScreen.h"
#include "kit/HintHand.h"
#include "kit/InstructionPopup.h"
#include "kit/LoadingCover.h"
#include "kit/PaintCanvas.h"
#include "kit/SettingsMenu.h"

/// Where the dishes differ in the things that they all have.
struct DishStyle
{
    MenuForm menuForm = horizontalMenu;
    int menuZ = 20;
    int handZ = 2001;
    int canvasZ = 15;
    int burstZ = 50;
    int popupZ = 3001;
    int coverZ = 9999999;
    bool startsPraiseAtRandom = false;
    bool backKeyClicks = true;
};

/// The base of the twelve cooking screens. A dish is a machine whose state is `step`: a tap or a drag that is due
/// moves it on and starts some timelines, and the last of those calls back for whatever comes next.
class DishScreen : public GameScreen, public Cues
{
public:
    /// Called back when a step's animation is over.
    virtual void CompleteedTask() {}
    /// Shows the hint for the present step.
    virtual void HandMoveCall() {}
    /// Opens the next stage, after a cover or a pause.
    virtual void InstructionCall() {}

    /// Shows the cover; as it lifts, InstructionCall() runs and touch comes back.
    virtual void Ads_LoadingCall();

    /// Speaks the next word of praise.
    void RandomSound();

    /// A short burst of particles on the food itself, at a point of the food's own space.
    static void CallParticalPizaa(Node& food, Vec2 point, std::string_view plist);

    using GameScreen::tapped;
    /// Whether the present tap is on the node while the dish waits at that step.
    [[nodiscard]] bool tapped(const Node& node, int awaitedStep) const { return step == awaitedStep && tapped(node); }

    /// The child has done what was asked: the hand goes, and touch is locked while the next step plays.
    void playStep(int busyStep);
    /// The same, for an item that the tap sends on its way and that may still be sliding in. Its slide stops, since
    /// its arrival would carry it off, or bring back the hand and touch too soon. An item that stays where it is, or
    /// waits for the finger, is better left to finish its slide.
    void playStep(int busyStep, const Group& item);
    /// The opposite, with which most dishes begin CompleteedTask(): the hand goes, and touch comes back.
    void returnControl();

    [[nodiscard]] bool acceptsTouch() const final { return GameScreen::acceptsTouch() && !menu.isMoving(); }

    /// Starts decoding what a dish opens with, the kitchen and the cover over it, for a dish soon to be chosen. The
    /// dish's first frames take what was decoded while it is held.
    static std::vector<engine::Assets::Ahead> decodeOpeningAhead();

    int step = 0;
    Sprite& background;
    PaintCanvas canvas;
    HintHand hand;
    SettingsMenu menu;
    InstructionPopup popup;
    LoadingCover cover;

protected:
    explicit DishScreen(const DishStyle& style);

    /// What the dish does first, once it is set out.
    virtual void begin() { Ads_LoadingCall(); }

    [[nodiscard]] BurstStyle burstStyle(std::string_view /*plist*/) const override { return {.z = burstZ}; }

private:
    bool init() final;
    void BackKeyHandler() final;

    int burstZ;
    bool backKeyClicks;
    std::size_t praiseIndex;
};

#include "dishes/hotdog/HotDogScreen.h"

namespace hotdog
{
namespace
{
constexpr MenuForm rowMenu{{58, 585}, {90, 0}};

constexpr Hint spoonToBowl{{930, 235}, {767, 302}, 1.1s};
constexpr Hint bowlToPan{{795, 315}, {540, 450}, 1.1s};
constexpr Hint spiceToPan{{770, 305}, {460, 450}, 1.1s};
constexpr Hint panToSpatula{{447, 304}, {759, 304}, 1.1s};

constexpr StepHint hints[] = {
    {AwaitOilSpoon, spoonToBowl},
    {ScoopingOil, {{731, 286}, {595, 460}, 1.1s}},
    {CarryingOil, {{740, 284}, {485, 425}, 1.2s}},
    {AwaitOnion, bowlToPan},
    {AwaitOnionSpatula, panToSpatula},
    {AwaitGarlic, bowlToPan},
    {AwaitSaltSpoon, spoonToBowl},
    {CarryingSalt, spiceToPan},
    {ScoopingPaprika, spoonToBowl},
    {CarryingPaprika, spiceToPan},
    {AwaitSpiceSpatula, panToSpatula},
    {AwaitServingSpatula, {{465, 285}, {710, 365}, 1.1s}},
    {Toasting, {{508, 320}, {568, 320}, 0.6s}},
};
} // namespace

HotDogScreen::HotDogScreen() :
    DishScreen({.menuForm = rowMenu, .menuZ = 71, .handZ = 50000000, .popupZ = 21, .backKeyClicks = false})
{
    panTarget.setScale(fit(0.65, 0.5));
}

void HotDogScreen::Ads_LoadingCall()
{
    // The stove and the pan, the largest pictures of the first stage, slide in as the cover lifts.
    cover.show(
        [this] {
            step = SettingOut;
            InstructionCall();
        },
        {.bringsIn = {"burger_screen5_gasstove.png", "New_Muffins_Pan.png"}});
}

void HotDogScreen::TouchOnSprite()
{
    // Neither of these uses the tap up.
    if (!menu.tap())
        banner.tap();

    if (tapNext() || tapSpoon() || tapBowl() || tapSpatula() || tapKnife() || tapBun() || tapTopping())
        return;
    eating.tap();
}

void HotDogScreen::onTouchesMoved(Vec2 finger)
{
    if (step == StirringOnion || step == StirringSpices)
        stir(finger);
    else if (step == ChoosingClump)
        chooseClump(finger);
    else if (step >= CarryingClump1 && step <= CarryingClump3)
        carryClump(finger);
    else
        dragSpoon(finger);
}

/// What follows each stretch of the frying.
void HotDogScreen::CallAllItem()
{
    TouchEnable(true);
    switch (step)
    {
    case PouringOil: return finishOil();
    case PouringOnion: return startFrying();
    case StirringOnion: return brownOnion();
    case AwaitSaltSpoon: return callSalt();
    case PouringSalt: return callPaprika();
    case AwaitSpiceSpatula: clearAway(paprikaBowl).then(unlock()); return callSpatula();
    case StirringSpices: return callDish();
    default: return;
    }
}

Callback HotDogScreen::nextItem()
{
    return [this] { CallAllItem(); };
}

/// What follows each stretch of the work on the bun.
void HotDogScreen::CompleteedTask()
{
    if (step == Cutting)
        clearPad();
    else if (step == Toasted)
        plateBun();
    else if (step == Plating)
        callToppings();
}

void HotDogScreen::HandMoveCall()
{
    hand.showFor(step, hints);
}

void HotDogScreen::InstructionCall()
{
    if (step == SettingOut)
        InstructionCallAfter();
    else if (step == AwaitLettuce)
        inviteToDecorate();
    else if (step == Eating)
        banner.slideTo(at(568, 140), eating.serving());
}

BurstStyle HotDogScreen::burstStyle(std::string_view plist) const
{
    const bool sprinkling = step == PouringSalt || step == AwaitSpiceSpatula;
    return {.life = sprinkling ? 1.8s : 3s, .scale = plist == "marchu (4).plist" ? Vec2(0.55, 0.25) : Vec2(1)};
}

/// True if the present tap took up the tool, which follows the finger from then on.
bool HotDogScreen::pickUp(Sprite& tool, Step awaited, Step next)
{
    if (!tapped(tool, awaited))
        return false;
    hand.hide(); // a tool still sliding in goes on to its place, unless the finger moves it first
    step = next;
    CallSound("10 - tools selcet.mp3");
    return true;
}
} // namespace hotdog

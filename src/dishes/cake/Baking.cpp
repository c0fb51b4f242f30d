#include "dishes/cake/CakeScreen.h"

namespace cake
{
CakeScreen::Pan CakeScreen::makePan()
{
    Sprite& cakePan = add({.picture = "Pan_OvenCake1.png", .at = at(1600, 250)});
    Sprite& cakeSprite = addTo(cakePan, {.picture = "Pan_OvenCake_Strawberry1.png", .at = {216, 105}, .scale = 0});
    cakeSprite.setAnchor({0.5, 0.4});
    return {cakePan, cakeSprite, add({.picture = "Pan_OvenCake2.png", .at = at(1600, 250)})};
}

void CakeScreen::callPan()
{
    step = AwaitBowl;
    pan.cakeSprite.setPicture(flavour.inPan);
    pan.both.animate().moveTo(at(700, 250), 1s);
    station.panWithDough.animate().moveTo(at(250, 280), 0.8s);
}

bool CakeScreen::tapBowl()
{
    if (!tapped(station.panBack, AwaitBowl))
        return false;
    playStep(FillingPan, station.panWithDough);
    CallSound("10 - tools selcet.mp3");

    const auto tip = [this](const Group& layers, double scale) -> Timeline& {
        return layers.animate().moveTo(at(525, 500), 0.5s).with().scaleTo(fit(scale), 0.5s).rotateBy(30, 0.2s);
    };
    tip(station.pan, 0.7);
    Timeline& fall = tip(batter, 0.6).setPicture(std::string(flavour.falling));
    fall.jumpTo(at(700, 290), 200, 0.5s).scaleTo(0, 0.2s).wait(0.5s).then(finishStep());
    batter.animate().wait(0.8s).then([this] { batter.setZ(50); });
    pan.cakeSprite.animate().wait(1.2s).scaleTo(1, 0.2s);
    return true;
}

void CakeScreen::clearBowl()
{
    step = AtOven;
    station.pan.animate().rotateTo(0, 0.2s).moveTo(at(200, 250), 0.5s).moveTo(at(-400, 250), 0.5s);
    animate().wait(1.5s).then(finishStep());
    cover.prepare(); // the oven comes under the cover
}

void CakeScreen::goToOven()
{
    pan.both.setPosition(at(520, -200));
    Ads_LoadingCall();
}

/// The result is the pan's timeline, for what follows.
Timeline& CakeScreen::slidePan(Seconds delay, Vec2 point, double scale, Seconds time)
{
    return pan.both.animate().wait(delay).moveTo(point, time).with().scaleTo(fit(scale), time);
}

bool CakeScreen::tapOven()
{
    switch (oven.tap(pan.cakePan))
    {
    case Oven::Event::None: return false;
    case Oven::Event::DoorOpened:
        TouchEnable(false);
        pan.both.stackFrom(Oven::z + 1);
        slidePan(0.3s, centred(520, 180), 1, 1s).then(oven.next(), unlock());
        break;
    case Oven::Event::DishTapped: slidePan(0s, centred(522, 337), 0.5, 0.8s).then(unlock(), oven.next()); break;
    case Oven::Event::DoorShut: // the pan fits the door's window, and so seems to be behind the glass
    case Oven::Event::ControlUsed: break;
    case Oven::Event::TakenOut:
        step = TakingOut;
        slidePan(0.3s, centred(568, 275), 1, 0.8s).then(finishStep());
        break;
    }
    return true;
}

void CakeScreen::leaveOven()
{
    playStep(ChoosingCream);
    // The baked cake stands on the oven's open door as the oven leaves. Put behind the oven at once, it would vanish
    // into it and come out again as the oven slid away, so it goes back only once the oven has gone.
    oven.leave({1500, 380}, 1.5s).then([this] { pan.both.setZ(1); }, coverUp());
}
} // namespace cake

/*
 * Leads the child through grilling a patty. The screen's step says what is due: tap() and
 * carryTongs() act at their own steps and move it on, from AwaitGrillTongs through TongsToDish,
 * OntoGrill, AwaitTurn, Turned, TongsToGrill and OffGrill to Grilled. The tongs are two pictures
 * that move as one, with the patty between them while it is carried. A drag has arrived when the
 * probe at their tips reaches the marker on the dish or the stove.
 */
#include "dishes/burger/Barbecue.h"

#include "dishes/burger/Step.h"

namespace burger
{
Barbecue::Barbecue(DishScreen& owner) : Station(owner)
{
    addTo(readyStove, {.picture = "stove_4.png", .at = {226, 155}});
}

void Barbecue::bringIn(Meat choice)
{
    meat = choice;
    screen.step = AwaitGrillTongs;
    readyPatty.setPicture(meat == Beef ? "meat4_ani1.png" : "meat2_ani1.png");

    readyStove.animate().frames({"stove_2.png", "stove_3.png"}, 0.3s).forever();
    // The first smoke waits 1.5 s because the stove needs that long to slide in. After that it
    // rises every 5 s, 1.5 before the burst and 3.5 after it.
    readyStove.animate().wait(1.5s).then(burst(centred(stovePlace), "smoke1.plist")).wait(3.5s).forever();
    readyStove.animate().show().moveTo(centred(stovePlace), 1.5s);
    Group{readyDish, readyPatty}.animate().show().moveTo(centred(dishPlace), 1.5s);
    tongs.animate().show().moveTo(centred(tongsPlace), 1.5s).then([this] { MeatAnimationCall(); }, unlock());
}

/// Shows the hint that follows a wait.
void Barbecue::MeatAnimationCall()
{
    // The step tells which wait has ended, so it must be set before this is called.
    if (screen.step == AwaitTurn)
        screen.hand.show({{870, 205}, stovePlace - Vec2(100, 0), 1.3s}, centred);
    else if (screen.step == AwaitGrillTongs || screen.step == Turned)
        screen.hand.show({{780, 205}, {870, 205}, 0.7s}, centred);
}

void Barbecue::pointAt(Vec2 place)
{
    screen.hand.showAfterLeg({place - Vec2(100, 0), place - Vec2(150, 0), 0.6s}, centred);
}

bool Barbecue::tap()
{
    if (screen.tapped(readyTongs, AwaitGrillTongs))
        takeTongs(TongsToDish, dishPlace);
    else if (screen.tapped(readyTongs, Turned))
        takeTongs(TongsToGrill, stovePlace);
    else if (screen.step == AwaitTurn && readyPatty.meets(readyTongs))
        turnPatty();
    else
        return false;
    return true;
}

void Barbecue::takeTongs(int nextStep, Vec2 destination)
{
    screen.step = nextStep;
    tongs.stopAnimations(); // if they are still sliding home, they would not follow the finger
    tongs.animate().scaleTo(fit(0.75), 0.25s).scaleTo(fit(0.9), 0.25s);
    pointAt(destination);
}

/// Moves the tongs, and the patty if they hold it. True if their tips are then at the marker.
bool Barbecue::reach(const Sprite& marker, Vec2 finger)
{
    // The same offset as in liftPatty(), so that the patty keeps its place in the tongs from the
    // lift to the end of the drag.
    if (screen.step == OntoGrill || screen.step == OffGrill)
        readyPatty.setPosition(finger + fit(-30, -50));
    return DragAndDrop{.item = tongs, .probe = readyTongsTip, .probeOffset = fit(-70, -50), .target = marker}.follow(
        finger);
}

void Barbecue::carryTongs(Vec2 finger)
{
    // Just one branch can match the step, so a move of the finger moves the tongs once at most.
    const int step = screen.step;
    if (step == TongsToDish && reach(dishMarker, finger))
        liftPatty(OntoGrill, stovePlace);
    else if (step == OntoGrill && reach(stoveMarker, finger))
        layOnStove();
    else if (step == AwaitTurn && reach(stoveMarker, finger))
    {
        // The step becomes Turned at once, and with touch on, the tongs could be taken while the
        // patty is still in the air.
        screen.TouchEnable(false);
        turnPatty().then(unlock());
    }
    else if (step == TongsToGrill && reach(stoveMarker, finger))
        liftPatty(OffGrill, dishPlace);
    else if (step == OffGrill && reach(dishMarker, finger))
        layOnDish();
}

void Barbecue::liftPatty(int nextStep, Vec2 destination)
{
    screen.step = nextStep;
    pointAt(destination);
    Group{readyTongs, readyPatty, readyTongsBack}.stackFrom(1);

    // A toss or a slide that went on would pull the patty out of the tongs.
    readyPatty.stopAnimations();
    readyPatty.setScale(fit(0.8)); // it may have been caught edge-on, in the middle of its turn
    readyPatty.setPosition(readyTongs.position() + fit(-30, -50));
}

void Barbecue::layOnStove()
{
    screen.playStep(OntoGrill);
    readyPatty.setPosition(centred(stovePlace));
    // Each round turns one degree out and one back, so the patty can shake forever without
    // drifting from its angle.
    readyPatty.animate().rotateBy(-1, 0.1s).wait(0.1s).rotateBy(1, 0.1s).wait(0.9s).forever();
    tongs.animate().moveTo(centred(tongsPlace), 1s);
    // The order counts: MeatAnimationCall() picks its hint by the new step, and the first touch
    // must find AwaitTurn.
    screen.animate().wait(4.5s).then([this] { screen.step = AwaitTurn; }, [this] { MeatAnimationCall(); }, unlock());
}

/// The patty is tossed, lands, and browns. The result is its timeline, for what follows.
Timeline& Barbecue::turnPatty()
{
    // Set before the toss starts, so that a second tap cannot toss the patty again.
    screen.step = Turned;
    screen.hand.hide();
    tongs.animate().moveTo(centred(tongsPlace), 1s);

    readyPatty.setPicture(meat == Beef ? "meat4_ani2.png" : "meat2_ani2.png");
    Timeline& toss = readyPatty.animate();
    // The width shrinks from 0.8 through 0 to -1, a mirrored patty, and on the way down returns to
    // 0.8. It thus looks edge-on twice.
    toss.moveTo(centred(stovePlace + Vec2(0, 240)), 0.8s).with().scaleTo(fit(-1, 0.8), 0.7s);
    toss.moveTo(centred(stovePlace), 0.8s).with().scaleTo(fit(0.8), 0.8s).wait(3.5s);
    if (meat == Beef)
        toss.frames({"meat4_ani3.png"}, 0.5s).wait(4.5s).frames({"meat4_ani4.png", "meat4_ani5.png"}, 0.5s);
    else
        toss.frames({"meat2_ani3.png", "meat2_ani4.png"}, 0.5s).wait(4.5s);
    // If the child has taken the tongs by then, the step is no longer Turned and no hint appears.
    return toss.then([this] { MeatAnimationCall(); });
}

void Barbecue::layOnDish()
{
    screen.step = Grilled;
    screen.hand.hide();
    readyPatty.setPosition(centred(dishPlace));
    tongs.animate().moveTo(centred(1500, 205), 1.5s).hide();
    screen.animate().wait(0.5s).then(finishStep());
}
} // namespace burger

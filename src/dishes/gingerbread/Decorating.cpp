/*
 * Lets the child ice the three cookies in turn: a tap brings the cookie to the middle, an icon
 * sets its icing, and another tap sends it to its finished seat. turn picks both the cookie and
 * its seats. The moves lock touch while they run, and finishing the third cookie changes step so
 * that decorating stops.
 */
#include "dishes/gingerbread/Gingerbread.h"

namespace gingerbread
{
namespace
{
constexpr double sizeOnPlate = 0.53;

/// Where a cookie lies before its turn and after it.
struct Seats
{
    Vec2 waiting;
    float waitingRotation;
    Vec2 finished;
    float finishedRotation;
};

constexpr std::array<Seats, 3> seats{{
    {{130, 280}, -10, {820, 280}, -10},
    {{200, 280}, 10, {900, 280}, 0},
    {{270, 280}, 0, {980, 280}, 10},
}};
} // namespace

Gingerbread::BakedCookie Gingerbread::makeBakedCookie(std::size_t index)
{
    return {add({.picture = "Gingerbread_decoretion.png",
                 .at = place(seats.at(index).waiting),
                 .scale = sizeOnPlate,
                 .z = 1,
                 .rotation = seats.at(index).waitingRotation,
                 .hidden = true})};
}

void Gingerbread::setOutForDecorating()
{
    oven.leave({1450, 380}, 0.9s);
    tray.hide();
    Group{plate1, eatingPlate}.show();
    allCookies.show();
}

void Gingerbread::pointAtCookie()
{
    const Vec2 seat = seats.at(turn).waiting;
    // A chosen cookie lies at (550, 300), and the hand points at it from the left. For the first
    // waiting cookie, at x 130, the hand runs from 95 to 65.
    if (cookies.at(turn).chosen)
        hand.show({{425, 300}, {365, 300}, 0.6s}, place);
    else // a short leg, since the first cookie lies so near the left edge that a longer one leaves the window
        hand.show({seat - Vec2(35, 0), seat - Vec2(65, 0), 0.6s}, place);
}

bool Gingerbread::tapDecoration()
{
    // This check must come before cookies.at(turn), which throws once turn has reached
    // cookieCount.
    if (step != Decorating && step != IcingPicked)
        return false;
    BakedCookie& cookie = cookies.at(turn);
    if (panel.tapArrow())
        CallSound("choose.mp3");
    else if (const std::optional<int> icon = panel.tappedIcon())
        applyIcing(*icon);
    else if (tapped(cookie.body) && !cookie.chosen)
        chooseCookie(cookie);
    else if (tapped(cookie.body) && cookie.icing.isVisible())
        finishCookie(cookie);
    else
        return false;
    return true;
}

void Gingerbread::chooseCookie(BakedCookie& cookie)
{
    cookie.chosen = true;
    panel.open();
    moveCookie(cookie.body, {550, 300}, 1, 0).then(unlock());
}

void Gingerbread::applyIcing(int number)
{
    CallSound("choose.mp3");
    if (const BakedCookie& cookie = cookies.at(turn); cookie.chosen)
    {
        cookie.icing.setPicture(numbered("GingerbreadDecoretion", number));
        cookie.icing.show();
    }
    step = IcingPicked;
    HandMoveCall();
}

void Gingerbread::finishCookie(BakedCookie& cookie)
{
    // The seat is looked up before turn is raised. With the third cookie turn goes from 2 to 3,
    // which is cookieCount.
    const Seats& seat = seats.at(turn);
    if (++turn == cookieCount)
        step = FinishingLastCookie;
    moveCookie(cookie.body, seat.finished, sizeOnPlate, seat.finishedRotation).then(finishStep());
}

/// Locks touch. The result is the cookie's timeline, for what follows.
Timeline& Gingerbread::moveCookie(Sprite& body, Vec2 point, double scale, float rotation)
{
    // Playing the present step again locks touch without moving the game on.
    playStep(step);
    CallSound("choose.mp3");
    body.setZ(2);
    body.setRotation(rotation);
    return body.animate().moveTo(place(point), 0.5s).with().scaleTo(fit(scale), 0.65s);
}
} // namespace gingerbread

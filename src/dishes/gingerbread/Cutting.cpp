/*
 * Turns the dough into three cookies on the tray: it is dragged to the table, rolled, cut three
 * times, and lifted off cookie by cookie. accept raises step by one, so the Step values must run
 * in the order of play. Touch stays on during these moves, but a second tap on the same thing
 * finds its step already passed and is refused.
 */
#include "dishes/gingerbread/Gingerbread.h"

namespace gingerbread
{
namespace
{
/// One cookie's way from the sheet to the tray.
struct Cut
{
    Step awaitCutter;
    Step awaitLifting;
    Vec2 onSheet;
    Vec2 overTray;
    Vec2 onTray; ///< from the tray's corner
    std::string_view sheetLeft;
};

constexpr std::array<Cut, 3> cuts{{
    {AwaitFirstCut, AwaitFirstCookie, {452, 296}, {835, 268}, {105, 58}, "GingerbreadRolling_Cutting1.png"},
    {AwaitSecondCut, AwaitSecondCookie, {550, 333}, {915, 275}, {185, 66}, "GingerbreadRolling_Cutting2.png"},
    {AwaitThirdCut, AwaitThirdCookie, {645, 298}, {995, 268}, {265, 58}, "GingerbreadRolling_Cutting3.png"},
}};
} // namespace

Gingerbread::RawCookie Gingerbread::makeRawCookie(std::size_t index)
{
    const Cut& cut = cuts.at(index);
    // A cookie has two sprites, one on the sheet and one that belongs to the tray and travels to
    // the oven with it.
    return {
        add({.picture = "GingerbreadRolling_Cutting4.png", .at = place(cut.onSheet), .scale = 0.95, .hidden = true}),
        addTo(tray, {.picture = "Gingerbreaddish_Fry_a.png", .at = cut.onTray, .scale = 0.95, .hidden = true})};
}

/// Takes a tap that is due, and moves on one step. Unlike an ingredient's, such a tap leaves touch on.
bool Gingerbread::accept(const Node& item, Step awaited)
{
    if (!tapped(item, awaited))
        return false;
    ++step;
    hand.hide();
    CallSound("choose.mp3");
    return true;
}

void Gingerbread::callPin()
{
    station.bowl.animate().moveTo(place(185, 280), 0.35s).with().scaleTo(fit(0.85), 0.35s).then(hint());
    mixture.flour.animate().moveTo({220, 150}, 0.35s);
    pin.animate().moveTo(place(568, 390), 0.65s);
}

bool Gingerbread::tapDough()
{
    if (step != AwaitDough || !Group{sheet, mixture.flour}.covers(touchPoint))
        return false;
    step = CarryingDough;
    sheet.show();
    mixture.flour.hide();
    CallSound("choose.mp3");
    return true;
}

void Gingerbread::carryDough(Vec2 finger)
{
    // Nothing changes until follow reports true; then the sheet is set on its exact place,
    // wherever the finger left it.
    if (!doughToTable.follow(finger))
        return;
    step = DoughPutDown;
    sheet.setPosition(place(550, 285));
    station.bowl.animate().moveTo(station.wings(-220, 280), 0.35s);
    HandMoveCall();
}

bool Gingerbread::tapPin()
{
    if (!accept(pin, AwaitPin))
        return false;
    // The dough takes about 4.35 s and the pin's six double strokes 6 x 0.9 = 5.4 s, so the sheet
    // is flat before the rolling ends.
    Timeline& flattening = sheet.animate().wait(0.55s).frames({"GingerbreadFlour_Rolling2.png"}, 0.1s).wait(1.5s);
    flattening.scaleTo(fit(0.75), 0.1s).frames({"GingerbreadFlour_Rolling4.png"}, 0.1s).scaleTo(fit(0.95), 2s);

    constexpr int strokes = 6;
    Timeline& rolling = pin.animate();
    for (int stroke = 0; stroke < strokes; ++stroke)
        rolling.moveTo(place(568, 390), 0.45s).moveTo(place(568, 190), 0.45s);
    // finishStep comes before the last move, so the cutter can come in while the pin is leaving.
    rolling.then(station.sparkle(), praise(), finishStep()).moveTo(station.wings(1485, 347), 0.45s);
    return true;
}

bool Gingerbread::tapCutter()
{
    for (std::size_t index = 0; index < cookieCount; ++index)
    {
        if (!accept(cutter, cuts.at(index).awaitCutter))
            continue;
        Sprite& cookie = rawCookies.at(index).onSheet;
        // Capturing the local reference binds the callback to the sprite itself, so it may run
        // after this method has returned.
        cutter.animate().moveTo(cookie.position(), 0.45s).then([&cookie] { cookie.show(); }, hint());
        return true;
    }
    if (!accept(cutter, AwaitClearing))
        return false;
    cutter.animate().moveTo(station.wings(1350, 298), 0.8s).hide().then(finishStep());
    return true;
}

bool Gingerbread::tapRawCookie()
{
    for (std::size_t index = 0; index < cookieCount; ++index)
    {
        const Cut& cut = cuts.at(index);
        const RawCookie& cookie = rawCookies.at(index);
        if (!accept(cookie.onSheet, cut.awaitLifting))
            continue;
        sheet.setPicture(cut.sheetLeft);
        cookie.onSheet.setZ(1);
        // The tray's copy appears at 0.45 s, the moment the lifted one arrives and hides.
        cookie.onTray.animate().wait(0.45s).show();
        // accept has already raised step, so AtOven here means that the last cookie is on its way.
        const Callback next = step == AtOven ? [this] { callOven(); } : hint();
        cookie.onSheet.animate().moveTo(place(cut.overTray), 0.45s).hide().then(next);
        return true;
    }
    return false;
}
} // namespace gingerbread

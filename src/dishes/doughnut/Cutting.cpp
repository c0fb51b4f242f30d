/*
 * Cuts the rings, and then their holes, with one cutter. tapCutter turns the step into a cut
 * number and moves the step on; when the stroke lands, ChangFlour_Pam shows the result and brings
 * the cutter back. After the last ring clearSheet changes the cutter's picture for the second
 * round, and after the last hole ExtraPuriHide sends the holes away and goes on to the stove.
 */
#include "dishes/doughnut/DoughnutScreen.h"

namespace doughnut
{
std::vector<Ring> DoughnutScreen::makeRings()
{
    std::vector<Ring> made;
    made.reserve(journeys.size());
    for (const Journey& way : journeys)
    {
        // Ring and hole both wait hidden at their place in the sheet until their cut shows them.
        const auto piece = [&](std::string_view picture) -> Sprite& {
            return add({.picture = picture, .at = place(way.inSheet), .z = 4, .hidden = true});
        };
        made.push_back({.way = way, .sprite = piece("Flour_Rolling_Cut5.png"), .hole = piece("Flour_Rolling3_3.png")});
    }
    return made;
}

void DoughnutScreen::callCutter(Seconds time)
{
    cutter.animate().show().moveTo(place(280, 292), time).then(hint(), unlock());
}

/// The cutter goes round twice: once for the rings, and once for their holes.
bool DoughnutScreen::tapCutter()
{
    if (step < AwaitFirstRing || step > AwaitFourthHole || !tapped(cutter))
        return false;
    // The count runs on through both rounds, and the remainder finds the ring: with four rings,
    // cut 5 is the hole of rings[1].
    const auto cut = static_cast<std::size_t>(step - AwaitFirstRing);
    playStep(step + 1);
    cutter.stopAnimations(); // if it is still sliding in, its arrival would unlock touch in mid-stroke
    const Vec2 stop = rings[cut % rings.size()].way.inSheet - Vec2(0, 4);
    cutter.animate().moveTo(place(stop), 0.5s).then(sound("CuttingVeg.mp3"), [this, cut] { ChangFlour_Pam(cut); });
    return true;
}

void DoughnutScreen::ChangFlour_Pam(std::size_t cut)
{
    const Ring& ring = rings[cut % rings.size()];
    if (cut < rings.size())
    {
        sheet.setPicture(numbered("Flour_Rolling_Cut", static_cast<int>(cut) + 1));
        ring.sprite.show();
    }
    else
    {
        ring.sprite.setPicture("Flour_Rolling3_2.png");
        ring.hole.show();
    }

    // tapCutter has already moved the step on, so AwaitFirstHole here means that the last ring was
    // cut, and AllCut that the last hole was.
    if (step == AwaitFirstHole)
        cutter.animate().moveTo(place(-500, 292), 1s).then([this] { clearSheet(); });
    else if (step == AllCut)
        cutter.animate().moveTo(place(-500, 292), 1s).then([this] { ExtraPuriHide(); });
    else
        callCutter(0.5s);
}

void DoughnutScreen::clearSheet()
{
    for (const Ring& ring : rings)
        ring.sprite.setPicture("Flour_Rolling3_1.png");
    sheet.animate().moveTo(place(1500, 300), 1s).hide();
    cutter.setPicture("Flour_Cut2.png");
    callCutter(1s);
}

void DoughnutScreen::ExtraPuriHide()
{
    for (const Ring& ring : rings)
    {
        ring.hole.setZ(1);
        ring.hole.animate().moveTo(place(1500, ring.way.inSheet.y), 1s).hide();
        ring.sprite.animate().moveTo(place(ring.way.inSheet + Vec2(300, 0)), 0.5s);
    }
    // The stove follows once the rings have shifted, after 0.5s, while the holes are still sliding
    // out for 1s.
    animate().wait(0.5s).then([this] { StoveShow(); }, unlock());
}
} // namespace doughnut

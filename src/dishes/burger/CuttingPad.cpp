/*
 * Cuts a vegetable on a pad with six knife strokes. layOut() dresses seven stacked pieces in the
 * pictures of a series and ends by unlocking touch, and tap() then turns a hit on the knife into
 * one cut(). cutsMade ties the parts together: it indexes the cut table and both lists of pieces,
 * so their orders must agree.
 */
#include "dishes/burger/CuttingPad.h"

#include "dishes/burger/Step.h"

#include <array>

namespace burger
{
namespace
{
// All points are in the pad's own space.
struct Cut
{
    Vec2 down, up;
    Vec2 aside; ///< where the slice is laid
};

constexpr std::array<Cut, 6> cuts{{
    {{295, 60}, {275, 185}, {415, 156}},
    {{275, 60}, {255, 200}, {395, 156}},
    {{255, 60}, {225, 200}, {375, 156}},
    {{235, 60}, {190, 180}, {355, 156}},
    {{215, 60}, {170, 180}, {335, 156}},
    {{195, 60}, {155, 140}, {315, 156}},
}};

constexpr Vec2 offThePad{-315, -270};
} // namespace

CuttingPad::CuttingPad(DishScreen& owner) : Station(owner)
{
    // Each piece lies over the cut face of its neighbour to the left.
    while (stackPieces.size() < cuts.size() + 1)
        everything.add(**stackPieces.insert(stackPieces.begin(), &addPiece()));
    // Seven stack pieces but six twins: the seventh piece is never cut off and stays on the pad.
    while (cutPieces.size() < cuts.size())
        everything.add(**cutPieces.insert(cutPieces.begin(), &addPiece()));
}

Sprite& CuttingPad::addPiece() const
{
    return addTo(cuttingPad, {.picture = "sw_carrot1_5.png", .at = {279, 160}, .hidden = true});
}

void CuttingPad::layOut(std::string_view series)
{
    screen.playStep(Uncut);
    cutsMade = 0;
    // Setting z puts a sprite over its equals, so going from piece 6 down to piece 0 restores the
    // stacking that cut() disturbed.
    for (std::size_t piece = stackPieces.size(); piece-- > 0;)
    {
        stackPieces[piece]->setPicture(numbered(series, static_cast<int>(piece) + 1));
        stackPieces[piece]->setZ(0);
        // 0.6 s is the whole vegetable's jump, so the pieces appear as it hides.
        stackPieces[piece]->animate().wait(0.6s).show();
    }

    wholeVegetable.setPicture(numbered(series, 0));
    Group{wholeVegetable, padKnife}.setPosition(offThePad);
    wholeVegetable.animate().show().jumpTo({227, 156}, 250, 0.6s).hide();
    padKnife.animate().wait(0.7s).show().jumpTo({305, 185}, 250, 0.6s).then(unlock());
}

bool CuttingPad::tap()
{
    if (cutsMade == cuts.size() || !screen.tapped(padKnife))
        return false;
    cut();
    return true;
}

void CuttingPad::cut()
{
    const Cut& way = cuts.at(cutsMade);
    Sprite& piece = *stackPieces.at(cutsMade);
    Sprite& slice = *cutPieces.at(cutsMade);
    // Raised after the three lookups: the first cut uses index 0 and plays step 1.
    screen.playStep(static_cast<int>(++cutsMade));

    piece.setZ(padKnife.z() + 1); // the knife goes in behind it
    // The downstroke takes 0.8 s, so piece and twin swap as the blade lands.
    piece.animate().wait(0.8s).hide();
    slice.setPicture(piece.picture());
    slice.setPosition(way.aside);
    slice.animate().wait(0.8s).then(sound("CuttingVeg1.mp3")).show();

    Timeline& stroke = padKnife.animate().moveTo(way.down, 0.8s).moveTo(way.up, 0.8s);
    if (cutsMade == cuts.size())
        stroke.then(praise(), burst(cuttingPad.position(), "endPart.plist"), finishStep());
    stroke.then(unlock());
}

void CuttingPad::leave()
{
    cuttingPad.animate().moveTo(at(1500, 260), 1s);
}

Timeline& CuttingPad::comeBack(Seconds delay)
{
    everything.animate().wait(delay).hide();
    return cuttingPad.animate().wait(delay).moveTo(at(568, 260), 0.9s);
}
} // namespace burger

/*
 * Loops one hand sprite between two mapped points; each new hint first calls hide(), which ends
 * the endless loop before it.
 */
#include "kit/HintHand.h"

#include <algorithm>

HintHand::HintHand(const Staging& staging, int z) :
    sprite(staging.add({.picture = "Hand.png", .at = staging.at(800, 235), .z = z, .hidden = true})), at(staging.at)
{
}

void HintHand::show(const Hint& hint, const Mapping& place)
{
    hide();
    sprite.setPosition(place(hint.from));
    sprite.animate()
        .show()
        .moveTo(place(hint.to), hint.leg)
        .moveTo(place(hint.from), hint.returnLeg.value_or(hint.leg))
        .forever();
}

void HintHand::showAfterLeg(const Hint& hint, const Mapping& place)
{
    hide();
    // Only the first leg is unseen. From the second round on the sprite is already shown, so the
    // same first move becomes the visible way back.
    sprite.animate().moveTo(place(hint.from), hint.leg).show().moveTo(place(hint.to), hint.leg).forever();
}

bool HintHand::showFor(int step, std::span<const StepHint> table, const Mapping& place)
{
    // The search stops at the first row for the step, so a later duplicate is not reached.
    const auto row = std::ranges::find(table, step, &StepHint::step);
    if (row != table.end())
        show(row->hint, place);
    return row != table.end();
}

void HintHand::hide()
{
    sprite.stopAnimations();
    sprite.hide();
}

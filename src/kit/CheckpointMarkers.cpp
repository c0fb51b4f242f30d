/*
 * Turns a layout's markers into boxes once, then marks those that a brush meets until no required
 * one is left.
 */
#include "kit/CheckpointMarkers.h"

#include "engine/Runtime.h"

#include <algorithm>

CheckpointMarkers::CheckpointMarkers(const Staging& staging, const MarkerLayout& layout) : marking(layout.marking)
{
    const Vec2 size = engine::runtime().assets.picture(layout.picture)->size;
    for (const Marker& marker : layout.markers)
    {
        const Vec2 centre = layout.place(marker.point);
        const Vec2 half = size * staging.fit(layout.scale * marker.scale) / 2.0f;
        boxes.push_back({{centre - half, centre + half}, marker.need == Marker::Required});
    }
}

bool CheckpointMarkers::mark(const Rect& brush)
{
    for (Box& box : boxes)
    {
        // Under FirstMet a marked box still counts and ends the search, so it shields those after
        // it in the list.
        if (!box.area.meets(brush) || (box.marked && marking != Marking::FirstMet))
            continue;
        box.marked = true;
        if (marking != Marking::EveryMarkerMet)
            break;
    }
    // Asks the boxes afresh, as the loop may skip marked ones or stop early.
    return std::ranges::any_of(boxes, [&](const Box& box) { return box.area.meets(brush); });
}

bool CheckpointMarkers::allMarked() const
{
    // Also true when there are no markers at all.
    return std::ranges::all_of(boxes, [](const Box& box) { return box.marked || !box.required; });
}

void CheckpointMarkers::reset()
{
    for (Box& box : boxes)
        box.marked = false;
}

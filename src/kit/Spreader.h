#pragma once

#include "kit/CheckpointMarkers.h"
#include "kit/PaintCanvas.h"

/// Spreads sauce, cream or butter: the tool follows the finger, and a brush at its tip rubs the photograph of the
/// plain food away. All offsets are from the finger, in window pixels.
struct Spreader
{
    enum Progress
    {
        Missed, ///< the stroke went past the food
        OnTheFood,
        Covered
    };

    PaintCanvas& canvas;
    Node& tool;
    Vec2 toolOffset{};
    Sprite& brush;
    Vec2 brushOffset{};
    Node& probe; ///< whose box marks the markers
    Vec2 probeOffset = brushOffset;
    CheckpointMarkers markers;

    [[nodiscard]] Progress stroke(Vec2 finger)
    {
        tool.setPosition(finger + toolOffset);
        canvas.drawBrush(brush, finger + brushOffset);
        probe.setPosition(finger + probeOffset);
        if (!markers.mark(probe.box()))
            return Missed;
        return markers.allMarked() ? Covered : OnTheFood;
    }
};

#pragma once

#include "kit/Staging.h"

#include <span>
#include <vector>

/// Which of the markers under a brush it marks.
enum class Marking
{
    FirstMet,              ///< the first in the list, even if that is marked already
    FirstMetStillUnmarked, ///< the first in the list that is not
    EveryMarkerMet
};

struct Marker
{
    enum Need
    {
        Required,
        Optional ///< it holds nothing up, but can still be the first met
    };

    Vec2 point;
    Need need = Required;
    double scale = 1; ///< of the layout's scale
};

struct MarkerLayout
{
    std::span<const Marker> markers;
    Mapping place;            ///< the same as the food's, or the two drift apart on other windows
    std::string_view picture; ///< gives each marker its size
    double scale = 1;
    Marking marking = Marking::FirstMet;
};

/// Unseen boxes over the food that stand in for its pixels: a spread or a meal is over once each has been touched.
class CheckpointMarkers
{
public:
    CheckpointMarkers(const Staging& staging, const MarkerLayout& layout);

    /// True if the brush met a marker, marked before or not.
    bool mark(const Rect& brush);
    [[nodiscard]] bool allMarked() const;
    void reset();

private:
    struct Box
    {
        Rect area;
        bool required;
        bool marked = false;
    };

    std::vector<Box> boxes;
    Marking marking;
};

using BiteMarkers = CheckpointMarkers;

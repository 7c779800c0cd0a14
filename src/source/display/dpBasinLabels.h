#pragma once

#include "source/display/dpScreenLabel.h"

#include <string>
#include <vector>

struct DrainageUnit;
struct flStreamSegment;

// The label block of a drainage basin: one line per switched-on value, in
// a fixed order, stacked down from the basin's label position; and the
// leader from the basin's centroid to the label.

enum class dpLabelUnit {
    None,
    Distance,
    BasinArea,
    Slope,
    ShapeFactor,
    Sinuosity,
    Elevation,
    RainfallDepth
};
// The unit's text under the current distance and basin area units and the
// active tree's depth unit; empty for a distance unit code without text.
std::string dpLabelUnitText(dpLabelUnit unit);

// The texts of the block; the lines from the area on need the basin-data
// mark. Unit texts follow the values while `g_showunitsatt` is on.
std::vector<std::string> dpBasinLabelLines(const DrainageUnit &basin, bool basinDataMark);

// The block placed at the screen point of the basin's label position (its
// centroid when it has none): half the width of "DUMMY" to the left, the
// first line half a line height down, each next one a line height lower.
std::vector<dpScreenLabel> dpBasinLabelBlock(const DrainageUnit &basin, bool basinDataMark,
                                             float dummyWidth, float lineHeight);

// The stream label of a segment at the screen point of its label position:
// its length and, one line height lower when the length is shown, its
// slope, each while its switch is on, with units as for basins.
std::vector<dpScreenLabel> dpStreamLabel(const flStreamSegment &segment, float lineHeight);

// The leader from the centroid's screen point to the label's: a line, and
// more than 25 pixels apart a filled head at the centroid, its base 25
// pixels along and 5 pixels to either side.
struct dpLeaderArrow {
    bool hasHead = false;
    Pt3d tip;
    Pt3d corner1;
    Pt3d corner2;
    Pt3d from;
    Pt3d to;
};
dpLeaderArrow dpBasinLeaderArrow(const Pt3d &centroid, const Pt3d &label);
// The screen points of the basin's centroid and label position.
void dpBasinScreenPoints(const DrainageUnit &basin, Pt3d &centroid, Pt3d &label);

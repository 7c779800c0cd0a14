#pragma once
// The decisions of the polygon drawing that need no window: the attribute,
// colour and fill pattern a coverage polygon is filled or outlined with, and
// the text of its label.
#include "Shared1/fonts/Color4.h"

#include <optional>
#include <string>

struct fpolyrec;
namespace zyl {
struct displayattribute;
}

// How one polygon is painted: the attribute applied first (none: only the
// colour and pattern below), then the inactive colour or the given colour,
// then the stipple switch and pattern when given.
struct dpPolygonPaint {
    bool drawn = false;
    zyl::displayattribute *attribute = nullptr;
    bool inactiveColour = false;
    std::optional<zyl::Color4> colour;
    std::optional<bool> stipple;
    std::optional<int> pattern;
};

// The paint of a shown polygon of a coverage of the type, in the active
// coverage or another visible one, for the fill or the outline.
dpPolygonPaint dpChoosePolygonPaint(const fpolyrec &poly, int coverageType, bool activeCoverage,
                                    bool outline);
// The reserved colour of a runoff coefficient: filled by its integer part,
// outlined by the integer part of 15 times it, either taken modulo 15 into
// 5, 15, 12, 3, 6, 4, 5, 10, 11, 12, 13, 14, 16, 17, 19.
int dpRunoffCoefficientColorIndex(double value, bool outline);
// The label of a polygon of the active coverage by its coverage type.
std::string dpPolygonLabelText(const fpolyrec &poly, int coverageType);

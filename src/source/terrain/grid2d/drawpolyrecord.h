#pragma once

#include "zylng/geometry/Pt.h"

#include <array>
#include <cfloat>
#include <memory>
#include <vector>

// A display polygon: vertices with a value each, one normal per vertex, and
// the two codes the shaded-polygon drawing takes.
struct drawpolyrecord {
    // x, y, z and the value.
    std::vector<std::array<double, 4>> points;
    std::vector<Pt3d> normals;
    std::vector<double> values;
    int drawCode = 2;
    int colourCode = 1;
    double maxValue = -FLT_MAX;
    double minValue = FLT_MAX;
};

// Appends a vertex; the value range moves only by more than 1e-6.
void dpAddPolyVertex(drawpolyrecord &polygon, const Pt3d &point, const Pt3d &normal, double value);
// Cuts off the part of the polygon above the level (below it for
// dpSplitPolyBelow) and returns it; the polygon keeps the rest. Values
// within 1e-6 of the level count as on it. None when nothing lies beyond.
std::shared_ptr<drawpolyrecord> dpSplitPolyAbove(drawpolyrecord &polygon, double level);
std::shared_ptr<drawpolyrecord> dpSplitPolyBelow(drawpolyrecord &polygon, double level);

#pragma once

#include "zylng/geometry/Pt.h"

// The arrowhead on a connection of the hydrologic tree, pointing toward A
// (B toward A when `swap` exchanges them): its tip 34 % of the way from A
// to B, its base across the connection at 66 %, its half-width sin 5° of
// the plan distance from A to the base.
struct dpArrowheadTriangle {
    Pt3d tip;
    Pt3d corner1;
    Pt3d corner2;
};
dpArrowheadTriangle dpConnectionArrowheadTriangle(bool swap, Pt3d a, Pt3d b);

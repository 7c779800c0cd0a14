#pragma once
// The basin under a point, for the basin-label tool.
#include "zylng/geometry/Pt.h"

struct DrainageUnit;
namespace zyl {
class coveragerec;
}

// The basin of the drainage coverage's polygon that holds the point; none
// without a coverage or such a polygon. The TIN drainage basins are not
// searched until the TIN drainage keeps basin polygons.
DrainageUnit *flFindBasinAtPoint(const Pt3d &point, zyl::coveragerec *drainageCoverage);

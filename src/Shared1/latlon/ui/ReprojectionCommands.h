#pragma once

#include "zylng/geometry/Pt.h"

#include <string>

namespace zyl {

class LaCoordinateSystem;

// The commands through which the program asks the user for a projection.
// Each runs its dialog modally without a parent window; the data objects
// are left to the callers.

// "Display Projection": on OK the page's system becomes current (marked as
// chosen by the user when it differs) and the GIS layers follow it. A local
// or global system the caller does not allow is refused with its text.
// True when the user cancelled.
bool LaSelectDisplayProjection(bool a_allowLocal, const std::string &a_localRefusal,
                               bool a_allowGlobal, const std::string &a_globalRefusal);

// "Reproject Current" (a_current) or "Reproject Object": a_fromSys is the
// system the data are in, a_toSys receives the one they go to. 1 after OK,
// 0 after Cancel.
int LaReprojectObject(LaCoordinateSystem &a_fromSys, LaCoordinateSystem &a_toSys, bool a_current);

// "Reproject Single Point", opened with the pair of systems of the last
// "Close", which it remembers in turn. The outputs may be null; the "Create
// feature point" box shows only with a_createPointOut. True after "Close".
bool LaReprojectSinglePoint(Pt3d *a_pointOut, bool *a_createPointOut);

} // namespace zyl

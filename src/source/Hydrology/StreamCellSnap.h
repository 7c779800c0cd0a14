#pragma once
// Moves a location onto the nearest stream cell of the active DEM. The
// delineation code installs the hook when it arrives; without it the location
// stays.
#include "zylng/geometry/Pt.h"

#include <functional>

void dmSnapToStreamCell(Pt3d &a_location);
std::function<void(Pt3d &)> &dmSnapToStreamCellHook();

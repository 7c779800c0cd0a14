#pragma once

#include "zydf/ZfHid.h"

namespace zyl {
class LaCoordinateSystem;
}

// The coordinate system of an object as the "Coordinates" group below its
// group (or file). Neither call throws.

// Replaces any "Coordinates" group there. False when any part cannot be
// written.
bool zwWriteCoordinateSystem(const zyl::LaCoordinateSystem &system, zf_hid_t parent);
// Reads version 2 groups and the older layout. False, with the system made
// a plain undefined one, when the group or a required attribute cannot be
// read.
bool zwReadCoordinateSystem(zyl::LaCoordinateSystem &system, zf_hid_t parent);

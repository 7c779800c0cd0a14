#pragma once

#include "zylng/geometry/Pt.h"

namespace zyl {
class EOpenDWG;
}

// The bounds of a CAD file object's drawing; false when it has none.
bool cadGetFileBounds(const zyl::EOpenDWG *a_file, Pt3d &a_min, Pt3d &a_max);

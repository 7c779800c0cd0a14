#pragma once

#include "zylng/geometry/Pt.h"

namespace zyl {
class EOpenDWG;
}

// The bounds of a CAD file object; false when it has none. Drawings do not
// report bounds yet.
bool cadGetFileBounds(const zyl::EOpenDWG *a_file, Pt3d &a_min, Pt3d &a_max);

#include "Shared1/opendwg/cadFileBounds.h"

#include "Shared1/opendwg/EOpenDWG.h"

bool cadGetFileBounds(const zyl::EOpenDWG *a_file, Pt3d &a_min, Pt3d &a_max) {
    return a_file && a_file->GetExtents(a_min, a_max);
}

#include "Shared1/opendwg/cadFileBounds.h"

bool cadGetFileBounds(const zyl::EOpenDWG * /*a_file*/, Pt3d & /*a_min*/, Pt3d & /*a_max*/) {
    return false;
}

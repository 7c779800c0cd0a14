#include "shared/arcgis/EGenericfile.h"

namespace zyl {

bool EGenericfile::GetExtents(Pt3d & /*a_min*/, Pt3d & /*a_max*/) const { return false; }

} // namespace zyl

#include "source/Hydrology/tiGetTreeExtents.h"

void tiGetTreeExtents(const HydroTree * /*a_tree*/, Pt3d & /*a_min*/, Pt3d & /*a_max*/,
                      unsigned char & /*a_failure*/) {}

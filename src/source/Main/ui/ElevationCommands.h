#pragma once

#include "source/Main/CommandRouter.h"

// The elevation edits of the TIN, DEM and feature arc menus: the TIN stream
// profile (40448), the DEM elevations under an arc (40463) and Interpolate
// Between Nodes (41646).
void RegisterElevationCommands(zyl::CommandRouter &router);

#include "source/Hydrology/LsLandTables.h"

int LsLandTableCount() { return 0; }

std::shared_ptr<LsLandRecord> LsGetLandById(int /*id*/) { return {}; }

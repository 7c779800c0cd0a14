#include "source/Hydrology/LsLandTables.h"

int LsLandTableCount() { return 0; }

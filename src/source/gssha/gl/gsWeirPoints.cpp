#include "source/gssha/gl/gsWeirPoints.h"

// No GSSHA structures are held yet (they arrive with the GSSHA structure
// dialogs), so there are no weir points to draw.
void gsDrawWeirPoints() {}

#include "shared/plot/hgHydrographIcons.h"

bool g_displayhydroicons = false;
int HydrographIconWidth = 22;

#include "shared/plot/hgHydrographIcons.h"

int HydrographIconWidth = 22;

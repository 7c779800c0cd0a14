#include "shared/plot/hgHydrographIcons.h"

int HydrographIconWidth = 22;
int HydrographIconHeight = 22;

#include "source/Hydrology/BasinFlags.h"

int tinBasinsComputed = 0;
int featureBasinsComputed = 0;

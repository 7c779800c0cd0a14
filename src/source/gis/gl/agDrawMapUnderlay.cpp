#include "source/gis/gl/agDrawMapUnderlay.h"

int agDrawMapUnderlay() { return 0; }

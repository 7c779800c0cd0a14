#include "source/display/dpMapDisplaySwitches.h"

bool dpArcStreamArrows(bool value, bool store) {
    static bool arrows = false;
    if (store)
        arrows = value;
    return arrows;
}

int dpFeaturePolygonTransparency(int value, bool store) {
    static int transparency = 0;
    if (store)
        transparency = value;
    return transparency;
}

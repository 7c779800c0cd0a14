#pragma once
// The mouse as the screen-space drags poll it, without handling events. The
// window layer installs the services; positions are in device pixels of the
// graphics window's canvas (y down). Not installed: no button is down.
#include "zylng/geometry/Pt.h"

#include <functional>

struct dpPointerServices {
    std::function<bool()> leftButtonDown;
    std::function<Pt2i()> cursor;
};
dpPointerServices &dpGetPointerServices();

bool dpIsLeftButtonDown();
// The anchor when no cursor service is installed.
Pt2i dpGetCursorPixel(const Pt2i &fallback);

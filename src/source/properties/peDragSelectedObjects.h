#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>

// The drag of the select tools from the press point: it follows the mouse
// and moves the picked item (a basin label, an outlet or a diversion icon)
// once the mouse goes more than 4 pixels before the button is released. The
// graphics window installs it; until it does, nothing is dragged.
void peDragSelectedObjects(const Pt2i &a_press, int a_keyFlags);
std::function<void(const Pt2i &, int)> &peDragSelectedObjectsHook();

#pragma once

#include "zylng/geometry/Pt.h"

struct gagerec;

// The left button of the 2-D grid select tools (cell, row and column) and of
// the observation gage tool, as the graphics window reports it: a click at
// the point, or a drag started there, with the key flags of the event (Shift
// 4, Ctrl 8). Without Shift the tool's selection is cleared first; a grid
// drag selects within the dragged box, a Ctrl drag along a tracked line.
// The gage tool acts only while gages exist and are shown; else the miss
// beep. A gage drag that starts on a gage leaves the selection alone and
// gives that gage, which the caller moves. False for other tools.
bool seGridGageToolLeftButton(int a_toolState, const Pt2i &a_point, int a_keyFlags, bool a_drag,
                              gagerec *&a_dragGage);

#pragma once

#include "zylng/geometry/Pt.h"

#include <functional>

namespace zyl {
struct displayattribute;
}

// The loop the point and vertex drags share: it follows the mouse (read
// through dpDragInput.h) on the front buffer until every button is up.
struct dpDragTarget {
    // Where the object starts, in data coordinates.
    Pt3d start;
    // Snap to the view's grid (plan views only); the drawing grid's snap
    // setting snaps as well.
    bool snap = false;
    // A location it refuses is skipped; none accepts every location.
    std::function<bool(const Pt3d &location)> accepts;
    // Puts the object at the location.
    std::function<void(const Pt3d &location)> moveTo;
    // Draws the rubber band at the object in exclusive-or mode, so that
    // drawing it again removes it.
    std::function<void()> drawBand;
};

// Each new cursor pixel becomes a location: with snapping in a plan view the
// view's picked point of the pixel with the object's own z, otherwise the
// view plane's point at the starting depth, brought back into data
// coordinates. A pixel equal to the last one is skipped; on each accepted one
// the band is taken off, the object moves and the band is drawn and flushed.
// True when the object moved.
bool dpFollowDrag(const dpDragTarget &target);

// The colour of a band drawn with the attribute: its own colour, or the
// background colour to erase the band where it was drawn in plain mode.
void dpSetDragBandColour(const zyl::displayattribute &attribute, bool erase);

#pragma once

#include "zylng/geometry/Pt.h"

// The program-wide extents of the displayed data and the view box that
// framing hands to the view. Both live for the whole run on the
// user-interface thread; framing recomputes them and other code reads them.

// The minimum and maximum corners of the data's box.
struct dpDataExtentsRecord {
    Pt3d min;
    Pt3d max;
};
dpDataExtentsRecord &dpDataExtents();

// The view box's two corners; its z range is the data's.
void dpGetViewBox(Pt3d &a_min, Pt3d &a_max);
void dpSetViewBox(const Pt3d &a_min, const Pt3d &a_max);
// At start-up: (0, 0, -1000) .. (0, 0, 1000).
void dpResetViewBox();

// With the first flag set, all six extents become the point and the flag is
// cleared; then the extents widen to take the point.
void dpExtendDataExtents(const Pt3d &a_point, bool &a_first);
// The hydrologic tree's icons, while the tree is drawn.
void dpAddTreeExtents(bool &a_empty, bool &a_first);
// Walks every kind of displayed data into the data extents, sets the view
// box's z range and the XY, elevation and coincidence tolerances; the empty
// flag says whether no displayed data was found.
void dpComputeDataExtents(bool &a_empty, bool a_skipLinkedMap);

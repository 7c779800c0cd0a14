#pragma once

struct fdgridframe;
struct fdcellpolyset;

// Colour fill and line contours of the 2-D grid's active dataset.

// Every polygon of the set, fan first, then the parts above and below the
// range, shaded by value; emptied polygons are skipped.
void fdDrawCellPolys(const fdcellpolyset &set);
// The cells' fans shaded through the current contour options' colours,
// rebuilt first when the frame asks for it.
void fdDrawCellFans(fdgridframe *frame);
// The drawing of the "2Dgridcontours" list: colour fill and, unless the
// options ask for fill alone, line contours. Escape during the lines sets
// `abort`; nothing of them is drawn then.
void fdDrawGridContours(fdgridframe *frame, bool &abort);

#pragma once

struct ContourListRec;
struct cnContourOptions;
struct cnContourLabelList;
struct tinrecord;

// Fills draw their lines with the record's attribute, plain lines with the
// record's own style and width.
void cnApplyContourLineAttribute(cnContourOptions &options);
// Draws every level of the list in 3-D with the current contour options:
// each level's colour, style and width (2 wider when bold), with automatic
// labels placed on the labelled levels. Escape stops it between levels;
// false then.
bool cnDrawContourList(ContourListRec &list, cnContourLabelList &labels);
// Builds the TIN's contour list when it has none and draws it. Escape
// during the build frees the list and its labels, during the drawing marks
// the labels not valid; either way `abort` tells the caller to skip the
// rest of its contour work.
void cnContourAndDrawTin(tinrecord &tin, bool &abort);
// The same for the active DEM's elevations with the DEM contours' record: a
// flat DEM gets no contours unless the record asks for exactly one.
void cnContourAndDrawDem(bool &abort);

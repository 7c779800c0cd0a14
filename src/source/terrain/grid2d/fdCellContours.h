#pragma once

struct fdgridframe;

// Line contours of a 2-D grid's active dataset, traced through the eight
// triangles of each cell's fan into the frame's contour list.

// The segments of the levels crossing the triangles of the cell centred at
// lattice (r, c); in block style every corner lies at the centre's
// elevation. Nothing without a contour list.
void fdTraceCellContours(fdgridframe *frame, int r, int c);
// Every cell whose grid cell is active, row by row from the top (a large
// grid in bands of rows at once, appended in the same order); Escape between
// rows sets `abort` and stops.
void fdTraceGridContours(fdgridframe *frame, bool &abort);

#pragma once

// Frees the cached contour lists of every TIN, the current 2-D grid and the
// active DEM, marks their contours for redrawing and asks for a redraw.
void cnFreeAllContourLists();
// After contour options changed: frees every TIN's list, the 2-D grid's
// (its current frame rebuilding its cell contours) and the active DEM's,
// and sets the display flags of their contours and legends.
void cnFreeContoursOfChangedOptions();
// Frees the label lists of one kind of object: 0 to 2 every TIN's (the
// active DEM's when there is no TIN), 6 the current 2-D grid frame's.
void cnClearContourLabels(int kind);
void cnClearTinContourLabels();
// Whether any TIN, the active DEM or the current 2-D grid frame keeps a list
// of contour labels.
bool cnContourLabelListsExist();
// Frees the label lists of every TIN, of the active DEM and of the current
// 2-D grid frame, as the label options do when labels are erased or
// automatic labels switched.
void cnClearTinDemAndGridContourLabels();
// Frees the contour labels of every TIN and every DEM (a new project).
void cnClearAllContourLabels();
// Frees every TIN's contour list, so that the next drawing builds it again.
void cnFreeTinContourLists();

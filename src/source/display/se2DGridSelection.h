#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

struct fdcellrec;
struct fdnoderec;

// The selection of the active 2-D grid's elements: the cells of a
// cell-centred grid, the nodes of any other. The selected bytes live on the
// elements; every operation does nothing without an active grid with cells.
// A row shares the first index, a column the second.

// Unselects every element, marking a redraw for each change.
void seUnselect2DGridCells();
// The first selected element: a cell (node null) of a cell-centred grid, a
// node (cell null) otherwise.
bool seGetFirstSelected2DGridCell(fdcellrec *&a_cell, fdnoderec *&a_node);
// Every selected element in list order, in the list of the grid's kind; the
// other list is emptied. Without an active grid both lists are left alone.
int seGetSelected2DGridCells(std::vector<fdcellrec *> &a_cells, std::vector<fdnoderec *> &a_nodes);
// The click rule on the element of that 1-based index.
void seToggle2DGridCell(int a_index, bool a_allowUnselect);
// Flips the element, then each element of its row (or column) from it to
// both edges of the grid.
void seFlip2DGridCellLine(const fdcellrec *a_cell, bool a_column);
void seFlip2DGridNodeLine(const fdnoderec *a_node, bool a_column);
// Selects every element, active or not.
void seSelectAll2DGridCells();

// The click tools. The cell under the click (an inactive one only while
// inactive cells are shown), or on a mesh-centred grid the closest corner
// node of that cell; a miss beeps.
// The click rule on it; a cell already selected stays as it is.
void sePick2DGridCell(const Pt2i &a_click, bool a_allowUnselect);
// Flips its row or column.
void sePick2DGridRow(const Pt2i &a_click);
void sePick2DGridColumn(const Pt2i &a_click);
// The corner node of the cell under the click nearest on the screen, within
// a squared distance below 150 pixels; the first corner wins a tie.
bool seFindClosest2DGridNode(const Pt2i &a_click, fdnoderec *&a_node);

// The Ctrl+drag tools: the line tracked from the click (the triangle
// selection's line hook) flips each element it crosses, or each row or column
// once, at its first crossing element. A cell crosses by one of its edges, a
// node by a segment to a neighbouring node.
void seLineSelect2DGridCells(const Pt2i &a_click);
void seLineSelect2DGridRows(const Pt2i &a_click);
void seLineSelect2DGridColumns(const Pt2i &a_click);

// The box of two window corners (as the rubber band gives it) selects the
// elements whose view-frame positions lie in it, edges included; the rows
// and columns forms flip each line with an element inside, once. A box of at
// most 2 pixels wide and under 3 high is a click: it beeps.
void seBoxSelect2DGridCells(const Pt2i &a_corner1, const Pt2i &a_corner2);
void seBoxSelect2DGridRows(const Pt2i &a_corner1, const Pt2i &a_corner2);
void seBoxSelect2DGridColumns(const Pt2i &a_corner1, const Pt2i &a_corner2);
// The same within a polygon of window points.
void sePolygonSelect2DGridCells(const std::vector<Pt2i> &a_polygon);
void sePolygonSelect2DGridRows(const std::vector<Pt2i> &a_polygon);
void sePolygonSelect2DGridColumns(const std::vector<Pt2i> &a_polygon);

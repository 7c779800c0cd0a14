#pragma once

#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <vector>

namespace zyl::dem {
class demrecord;
}

// Selecting cells of the DEMs: a cell is selected while its flag byte has
// the selected bit.

// Sets the selected bit of the cell when clear; clears it only when set and
// `remove` is set.
void seToggleDemCell(zyl::dem::demrecord &dem, std::int32_t col, std::int32_t row, bool remove);
// Clears the selected bit of every cell of every DEM; a redraw. Answers the
// number of DEMs.
int seUnselectDemCells();
// The cell of the active DEM whose centre lies within 8 pixels of the click
// in x and in y.
bool seFindDemCell(const Pt2i &click, std::int32_t &col, std::int32_t &row);
// Flips the cell under the click; none: the miss beep.
void sePickDemCell(const Pt2i &click);
// In the active DEM.
int seCountSelectedDemCells();
// True with the indices when exactly one cell of the active DEM is
// selected; otherwise false with both -1.
bool seGetSingleSelectedDemCell(std::int32_t &col, std::int32_t &row);
// Selects the cells shown inside the dragged box (plan view: by their
// centres; other views: at their elevations, 0 without a value).
void seBoxSelectDemCells(const Pt2i &click);
// In the terrain data and drainage modules: the cells whose pixels lie
// inside or on the window polygon.
void sePolygonSelectDemCells(const std::vector<Pt2i> &polygon);
// In the terrain data module only: every cell of the active DEM.
void seSelectAllDemCells();

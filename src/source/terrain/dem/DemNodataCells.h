#pragma once

#include <cstdint>
#include <memory>

namespace zyl::dem {
class demrecord;
}

// Setting selected cells of the active DEM to NODATA and filling NODATA
// cells from their neighbours.

// Every selected cell of the active DEM loses all its flags; its elevation
// stays, so that a later fill recomputes it from the neighbours.
void dmSetSelectedCellsNodata();
// Fills, in scan order (column by column, each from the bottom row up), the
// enclosed NODATA cells; from the menu, the selected NODATA cells instead,
// clearing every selection.
void dmFillNodataCells(const std::shared_ptr<zyl::dem::demrecord> &a_dem, bool a_fromMenu);
// True when active cells lie both above and below the cell in its column,
// or both left and right in its row, or at both ends of one of its
// diagonals (adjacent cells only).
bool dmIsEnclosedNodataCell(const std::shared_ptr<zyl::dem::demrecord> &a_dem, std::int32_t a_col,
                            std::int32_t a_row);
// The inverse-distance mean (in cell units) of the active cells of the 3 x 3
// window; the cell stays NODATA without any.
void dmFillNodataCell(const std::shared_ptr<zyl::dem::demrecord> &a_dem, std::int32_t a_col,
                      std::int32_t a_row);

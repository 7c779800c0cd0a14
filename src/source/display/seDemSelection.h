#pragma once

#include <cstdint>
#include <vector>

namespace zyl {
class coveragerec;
namespace dem {
class demrecord;
}
} // namespace zyl
struct fpolyrec;

// Selection of DEM cells and feature polygons; holds only what the DEM edits
// use so far.

// Sets the selected bit of the cell; with a_toggle a selected cell is
// unselected instead.
void seSelectDemCell(zyl::dem::demrecord &a_dem, std::int32_t a_col, std::int32_t a_row,
                     bool a_toggle);
// Clears the selected bit of every cell of every DEM in the list.
void seClearDemSelections();
// Clears the selection lists, the DEM cell selections and the polygon
// selections of every coverage; redraws when asked.
void seClearAllSelections(bool a_redraw);
// The selected polygons of the coverage in its polygon order; their number.
int seGetSelectedPolygons(std::vector<fpolyrec *> &a_polys, const zyl::coveragerec *a_coverage);

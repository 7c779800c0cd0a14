#pragma once

// Filled squares over the marked cells of the active DEM, limited to the
// drawn range (dpGetDemDrawRange), each at its cell's stored elevation in
// the colour of its display attribute. 1 when done; 0 when there is nothing
// to draw or Escape was held (tested once per column).

// Cells without data, in g_demnodatacellatt.
int dmDrawNodataCells();
// Depression cells, in g_demdepressioncellatt.
int dmDrawDepressionCells();

namespace zyl {
struct Color4;
namespace dem {
class demrecord;
}
} // namespace zyl

// A filled square one cell wide and high, centred on the cell at its stored
// elevation; in the colour given, else in the current colour.
void dmFillCellSquare(const zyl::dem::demrecord &dem, int col, int row, const zyl::Color4 *colour);

#pragma once
// Which cells of a turned grid touch a polygon.

#include "zylng/geometry/Pt.h"
#include "zylng/grid/GridGeometry.h"
#include "zylng/misc/Observer.h"

#include <memory>
#include <vector>

namespace zyl {

// One flag per cell, row i from the top and column j at (i - 1) * columns +
// j - 1, in the order the cells are examined. A cell touches when a corner
// lies inside the polygon or on its boundary, or a cell edge meets a polygon
// edge. The polygon is turned about a_origin by the angle of the cosine and
// sine into the grid's frame; progress goes to the observer once per cell.
std::vector<unsigned char> gdFindTouchedCells(const std::vector<Pt3d> &a_poly, const Pt3d &a_origin,
                                              double a_cos, double a_sin,
                                              const GridGeometry &a_geom,
                                              const std::shared_ptr<Observer> &a_observer);

} // namespace zyl

#pragma once
// A turned structured grid over a polygon. A cell is active when one of its
// corners lies inside the polygon or one of its edges crosses a polygon
// edge; a polygon wholly inside one cell activates none.

#include "zylng/geometry/Pt.h"
#include "zylng/grid/GdGrid.h"
#include "zylng/misc/Observer.h"

#include <boost/shared_ptr.hpp>
#include <memory>
#include <vector>

namespace zyl {

// The grid covers the polygon's extent in the turned frame with half a cell
// to spare on every side. Throws std::runtime_error for a cell size that is
// not positive or a grid too large to hold, and when the cells cannot be
// stored.
boost::shared_ptr<GdGrid> gdCreateGridFromPoly(const std::vector<Pt3d> &a_poly, double a_xSize,
                                               double a_ySize, double a_angle,
                                               std::shared_ptr<Observer> a_observer);

// a_pt turned about a_center by the angle of the cosine and sine; z kept.
Pt3d gdRotatePoint(const Pt3d &a_center, double a_cos, double a_sin, const Pt3d &a_pt);

} // namespace zyl

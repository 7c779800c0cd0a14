#include "source/terrain/pick/gdPickCellTriangle.h"

#include "Shared1/geometry/gmPointLinePlane.h"
#include "shared/view/vwViewTransform.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "zylng/geometry/gmPointInPolygon.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

Pt2i PixelOfCellPoint(const Pt3d &a_point) {
    double x = 0, y = 0;
    vwWorldToScreen(a_point, x, y);
    return Pt2i(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

} // namespace

bool gdPickCellTriangle(int a_cell, int a_pixelX, int a_pixelY, double &a_a, double &a_b,
                        double &a_c, double &a_d) {
    const fdgridrecord *grid = fdGetActiveGrid();
    if (!grid)
        return false;
    const Pt3d centre = fdGetCellCenter(grid, a_cell);
    std::array<Pt3d, 4> corners;
    const std::vector<int> nodes = fdGetCellCornerNodes(grid, a_cell);
    for (std::size_t k = 0; k < corners.size(); ++k)
        corners[k] = fdGetNodeLocation(grid, nodes[k]);
    const Pt2i pixel(a_pixelX, a_pixelY);
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Pt3d &next = corners[(k + 1) % 4];
        const std::array<Pt2i, 3> triangle{PixelOfCellPoint(corners[k]), PixelOfCellPoint(next),
                                           PixelOfCellPoint(centre)};
        if (gmPointInPolygon2D(triangle.data(), triangle.size(), pixel) >= 0) {
            gmPlaneFromPoints(corners[k], next, centre, a_a, a_b, a_c, a_d);
            return true;
        }
    }
    return false;
}

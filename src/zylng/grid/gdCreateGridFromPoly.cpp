#include "zylng/grid/gdCreateGridFromPoly.h"

#include "Shared1/vtk/Vptr.h"
#include "zylng/grid/gdPolygonCells.h"
#include "zylng/ugrid/UGridUtils.h"

#include <boost/make_shared.hpp>
#include <vtkCellArray.h>
#include <vtkCellType.h>
#include <vtkDoubleArray.h>
#include <vtkTypeInt32Array.h>
#include <vtkUnsignedCharArray.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zyl {

namespace {

// Beyond this many cells a grid is refused rather than allocated.
constexpr double kMaxCells = 1.0e7;

// The touched cells as quadrilaterals over their shared corners. Point (i, j),
// lines counted from the top, has id j + (columns + 1)(i - 1); the points go in
// ascending id, so one line's positions are known once the rows on both sides
// of it are, and the cells go in the order they were examined.
bool FillUGrid(GdGrid &a_grid, const std::vector<unsigned char> &a_touched,
               const std::shared_ptr<Observer> &a_observer) {
    const GridGeometry &geom = *a_grid.GetGeometry();
    const std::vector<double> &xs = geom.GetSteps(1), &ys = geom.GetSteps(2);
    const int cols = int(xs.size()) - 1, rows = int(ys.size()) - 1;
    auto touched = [&](int a_i, int a_j) {
        return a_i >= 1 && a_i <= rows && a_j >= 1 && a_j <= cols &&
               a_touched[size_t(a_i - 1) * cols + (a_j - 1)];
    };
    // Point (i, j) is a corner of cells (i - 1, j - 1), (i - 1, j), (i, j - 1), (i, j).
    auto used = [&](int a_i, int a_j) {
        return touched(a_i - 1, a_j - 1) || touched(a_i - 1, a_j) || touched(a_i, a_j - 1) ||
               touched(a_i, a_j);
    };
    vtkIdType numPoints = 0;
    for (int i = 1; i <= rows + 1; ++i)
        for (int j = 1; j <= cols + 1; ++j)
            numPoints += used(i, j);
    const vtkIdType numCells = std::count(a_touched.begin(), a_touched.end(), 1);

    Vptr<vtkDoubleArray> coordinates(vtkDoubleArray::New());
    coordinates->SetNumberOfComponents(3);
    coordinates->SetNumberOfTuples(numPoints);
    Vptr<vtkUnsignedCharArray> types(vtkUnsignedCharArray::New());
    types->SetNumberOfValues(numCells);
    // Positions are ints (ten million cells at most): 32-bit cell storage
    // halves the largest arrays.
    Vptr<vtkTypeInt32Array> offsets(vtkTypeInt32Array::New());
    offsets->SetNumberOfValues(numCells + 1);
    Vptr<vtkTypeInt32Array> connectivity(vtkTypeInt32Array::New());
    connectivity->SetNumberOfValues(4 * numCells);
    std::fill_n(types->GetPointer(0), numCells, static_cast<unsigned char>(VTK_QUAD));
    vtkTypeInt32 *offset = offsets->GetPointer(0);
    for (vtkIdType k = 0; k <= numCells; ++k)
        offset[k] = vtkTypeInt32(4 * k);

    double *xyz = coordinates->GetPointer(0);
    vtkTypeInt32 *corner = connectivity->GetPointer(0);
    // Positions of the points on the line above the current row and below it.
    std::vector<vtkTypeInt32> above(size_t(cols) + 2), below(size_t(cols) + 2);
    vtkTypeInt32 position = 0;
    for (int i = 1; i <= rows + 1; ++i) {
        for (int j = 1; j <= cols + 1; ++j) {
            if (!used(i, j))
                continue;
            below[j] = position++;
            const Pt3d p = geom.LocalToWorld(Pt3d(xs[j - 1], ys[rows + 1 - i], 0.0));
            *xyz++ = p.x;
            *xyz++ = p.y;
            *xyz++ = p.z;
        }
        for (int j = 1; i > 1 && j <= cols; ++j) {
            if (!touched(i - 1, j))
                continue;
            *corner++ = above[j];
            *corner++ = below[j];
            *corner++ = below[j + 1];
            *corner++ = above[j + 1];
        }
        std::swap(above, below);
    }

    Vptr<vtkCellArray> cells(vtkCellArray::New());
    cells->SetData(offsets.Get(), connectivity.Get());
    return ugSetUGridArrays(a_grid.GetUGrid(), coordinates.Get(), types.Get(), cells.Get(),
                            a_observer);
}

int CellCount(double a_extent, double a_size) {
    return static_cast<int>(a_extent / a_size + 1.0 - 1e-6);
}

} // namespace

Pt3d gdRotatePoint(const Pt3d &a_center, double a_cos, double a_sin, const Pt3d &a_pt) {
    const double dx = a_pt.x - a_center.x, dy = a_pt.y - a_center.y;
    return {a_center.x + dx * a_cos - dy * a_sin, a_center.y + dy * a_cos + dx * a_sin, a_pt.z};
}

boost::shared_ptr<GdGrid> gdCreateGridFromPoly(const std::vector<Pt3d> &a_poly, double a_xSize,
                                               double a_ySize, double a_angle,
                                               std::shared_ptr<Observer> a_observer) {
    if (!(a_xSize > 0.0) || !(a_ySize > 0.0))
        throw std::runtime_error("Unable to build grid from polygon: the cell size must be "
                                 "greater than zero");
    auto geom = boost::make_shared<GridGeometry>();
    geom->SetOrientation(-2, 1, -3);
    if (a_poly.empty()) {
        geom->SetAngle(a_angle);
        return boost::make_shared<GdGrid>(geom);
    }

    Pt3d origin(DBL_MAX, DBL_MAX, 0.0);
    for (const Pt3d &p : a_poly) {
        origin.x = std::min(origin.x, p.x);
        origin.y = std::min(origin.y, p.y);
    }
    const double radians = -a_angle * std::numbers::pi / 180.0;
    const double cosA = std::cos(radians), sinA = std::sin(radians);
    Pt3d lo(DBL_MAX, DBL_MAX), hi(-DBL_MAX, -DBL_MAX);
    for (const Pt3d &p : a_poly) {
        const Pt3d t = gdRotatePoint(origin, cosA, sinA, p);
        lo.x = std::min(lo.x, t.x);
        lo.y = std::min(lo.y, t.y);
        hi.x = std::max(hi.x, t.x);
        hi.y = std::max(hi.y, t.y);
    }
    const double x0 = lo.x - a_xSize * 0.5 - origin.x, x1 = hi.x + a_xSize * 0.5 - origin.x;
    const double y0 = lo.y - a_ySize * 0.5 - origin.y, y1 = hi.y + a_ySize * 0.5 - origin.y;
    const double colsReal = (x1 - x0) / a_xSize, rowsReal = (y1 - y0) / a_ySize;
    if (!std::isfinite(colsReal) || !std::isfinite(rowsReal) ||
        (colsReal + 1.0) * (rowsReal + 1.0) > kMaxCells)
        throw std::runtime_error("Unable to build grid from polygon: too many cells");
    const int cols = CellCount(x1 - x0, a_xSize), rows = CellCount(y1 - y0, a_ySize);

    std::vector<double> xSteps(cols + 1), ySteps(rows + 1);
    for (int c = 0; c <= cols; ++c)
        xSteps[c] = x0 + c * a_xSize;
    for (int r = 0; r <= rows; ++r)
        ySteps[r] = y0 + r * a_ySize;
    geom->SetOrigin(origin);
    geom->SetSteps(1, xSteps);
    geom->SetSteps(2, ySteps);
    geom->SetAngle(a_angle);

    if (a_observer) {
        a_observer->BeginOperation("Finding Polygon Cells...");
        a_observer->ReportProgress(0.0);
    }
    const std::vector<unsigned char> touched =
        gdFindTouchedCells(a_poly, origin, cosA, sinA, *geom, a_observer);

    auto grid = boost::make_shared<GdGrid>(geom);
    if (!FillUGrid(*grid, touched, a_observer))
        throw std::runtime_error("Unable to build grid from polygon");
    return grid;
}

} // namespace zyl

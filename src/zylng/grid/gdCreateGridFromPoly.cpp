#include "zylng/grid/gdCreateGridFromPoly.h"

#include "Shared1/vtk/Vptr.h"
#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmPointInPolygon.h"
#include "zylng/geometry/gmSegmentIntersection.h"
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

// The polygon turned into the grid's frame, relative to the origin; its
// points are turned where they are used rather than stored a second time.
struct TurnedPolygon {
    const std::vector<Pt3d> &points;
    Pt3d origin;
    double cosine, sine;

    Pt3d Local(size_t a_index) const {
        const Pt3d t = gdRotatePoint(origin, cosine, sine, points[a_index % points.size()]);
        return {t.x - origin.x, t.y - origin.y, 0.0};
    }
};

// Which cells touch the polygon: a corner inside or on the boundary, or a
// cell edge meeting a polygon edge. The exact tests run only near the
// polygon's edges; elsewhere all four corners lie clearly on one side, which
// a crossing count along the grid line tells.
class CellToucher {
  public:
    CellToucher(const TurnedPolygon &a_poly, const GridGeometry &a_geom)
        : m_poly(a_poly.points), m_turned(a_poly), m_geom(a_geom), m_xs(a_geom.GetSteps(1)),
          m_ys(a_geom.GetSteps(2)), m_cols(int(m_xs.size()) - 1), m_rows(int(m_ys.size()) - 1),
          m_tol(gmXyTol()) {
        BinEdges();
        FindCrossings();
        ClassifyCorners();
    }

    // Cell between x steps c, c + 1 and y steps r, r + 1.
    bool Touches(int a_c, int a_r) const {
        const int cell = a_r * m_cols + a_c;
        const int corner[4] = {Corner(a_c, a_r + 1), Corner(a_c, a_r), Corner(a_c + 1, a_r),
                               Corner(a_c + 1, a_r + 1)};
        for (int k : corner)
            if (m_cornerClass[k] >= 0)
                return true;
        if (m_binStart[cell] == m_binStart[cell + 1])
            return false;
        const Pt3d world[4] = {WorldCorner(corner[0]), WorldCorner(corner[1]),
                               WorldCorner(corner[2]), WorldCorner(corner[3])};
        for (int e = m_binStart[cell]; e < m_binStart[cell + 1]; ++e) {
            const size_t p = size_t(m_binEdges[e]);
            const Pt3d &a = m_poly[p];
            const Pt3d &b = m_poly[(p + 1) % m_poly.size()];
            for (int k = 0; k < 4; ++k)
                if (gmSegmentsIntersect(world[k], world[(k + 1) % 4], a, b))
                    return true;
        }
        return false;
    }

  private:
    int Corner(int a_c, int a_r) const { return a_r * (m_cols + 1) + a_c; }

    // World location of corner (x step c, y step r), as the geometry places it.
    Pt3d WorldCorner(int a_corner) const {
        return m_geom.LocalToWorld(
            Pt3d(m_xs[a_corner % (m_cols + 1)], m_ys[a_corner / (m_cols + 1)], 0.0));
    }

    // Every corner as gmPointInPolygon2D places it: 1 inside, 0 on the
    // boundary, -1 outside. Away from the edges the parity of the crossings to
    // a corner's right along its grid line tells, walked line by line.
    void ClassifyCorners() {
        m_cornerClass.resize(size_t(m_rows + 1) * (m_cols + 1));
        for (int r = 0; r <= m_rows; ++r) {
            const std::vector<double> &crossings = m_crossings[r];
            size_t atOrLeft = 0;
            for (int c = 0; c <= m_cols; ++c) {
                while (atOrLeft < crossings.size() && crossings[atOrLeft] <= m_xs[c])
                    ++atOrLeft;
                const int k = Corner(c, r);
                if (NearAnEdge(c, r)) {
                    const Pt3d p = WorldCorner(k);
                    m_cornerClass[k] = static_cast<signed char>(
                        gmPointInPolygon2D(m_poly.data(), m_poly.size(), p.x, p.y));
                } else {
                    m_cornerClass[k] = (crossings.size() - atOrLeft) % 2 ? 1 : -1;
                }
            }
        }
    }

    // Whether a corner lies so close to an edge of the cells around it that
    // only the exact test can tell its side; beyond that distance rounding
    // cannot change the crossing count. The bins of one row's cells lie side
    // by side, so each row of the cells around the corner is one run of edges.
    bool NearAnEdge(int a_c, int a_r) const {
        const int r0 = std::max(0, a_r - 1), r1 = std::min(m_rows - 1, a_r);
        const int c0 = std::max(0, a_c - 1), c1 = std::min(m_cols - 1, a_c);
        bool binned = false;
        for (int r = r0; r <= r1 && !binned; ++r)
            binned = m_binStart[r * m_cols + c0] != m_binStart[r * m_cols + c1 + 1];
        if (!binned)
            return false;
        const Pt3d p = WorldCorner(Corner(a_c, a_r));
        const double limit = 2.0 * m_tol + 1e-9 * (std::fabs(p.x) + std::fabs(p.y) + m_xs.back() -
                                                   m_xs[0] + m_ys.back() - m_ys[0] + 1.0);
        for (int r = r0; r <= r1; ++r)
            for (int e = m_binStart[r * m_cols + c0]; e < m_binStart[r * m_cols + c1 + 1]; ++e) {
                const size_t k = size_t(m_binEdges[e]);
                if (SquaredDistanceToSegment(p, m_poly[k], m_poly[(k + 1) % m_poly.size()]) <=
                    limit * limit)
                    return true;
            }
        return false;
    }

    static double SquaredDistanceToSegment(const Pt3d &a_p, const Pt3d &a_a, const Pt3d &a_b) {
        const double dx = a_b.x - a_a.x, dy = a_b.y - a_a.y;
        const double length2 = dx * dx + dy * dy;
        double t = length2 > 0.0 ? ((a_p.x - a_a.x) * dx + (a_p.y - a_a.y) * dy) / length2 : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double ex = a_p.x - (a_a.x + t * dx), ey = a_p.y - (a_a.y + t * dy);
        return ex * ex + ey * ey;
    }

    struct CellBox {
        int c0, c1, r0, r1;
    };

    // The cells a polygon edge's box reaches, widened by the tolerances of the
    // exact tests (the segment test's relative 1e-6).
    CellBox EdgeBox(size_t a_edge) const {
        const Pt3d a = m_turned.Local(a_edge), b = m_turned.Local(a_edge + 1);
        const double dx = m_xs[1] - m_xs[0], dy = m_ys[1] - m_ys[0];
        const double len = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
        const double margin =
            4e-6 * (len + dx + dy + 1.0) + 1e-6 * (std::fabs(a.x) + std::fabs(a.y)) + 2.0 * m_tol;
        return {ColumnOf(std::min(a.x, b.x) - margin, dx),
                ColumnOf(std::max(a.x, b.x) + margin, dx), RowOf(std::min(a.y, b.y) - margin, dy),
                RowOf(std::max(a.y, b.y) + margin, dy)};
    }

    // Each polygon edge goes into every cell its box reaches, in edge order
    // within a cell (a counting sort: the boxes are counted, then filled).
    void BinEdges() {
        const size_t n = m_poly.size();
        // Counted one place up so that filling leaves each start in place.
        m_binStart.assign(size_t(m_rows) * m_cols + 2, 0);
        for (size_t p = 0; p < n; ++p) {
            const CellBox box = EdgeBox(p);
            for (int r = box.r0; r <= box.r1; ++r)
                for (int c = box.c0; c <= box.c1; ++c)
                    ++m_binStart[r * m_cols + c + 2];
        }
        for (size_t k = 1; k < m_binStart.size(); ++k)
            m_binStart[k] += m_binStart[k - 1];
        m_binEdges.resize(m_binStart.back());
        for (size_t p = 0; p < n; ++p) {
            const CellBox box = EdgeBox(p);
            for (int r = box.r0; r <= box.r1; ++r)
                for (int c = box.c0; c <= box.c1; ++c)
                    m_binEdges[m_binStart[r * m_cols + c + 1]++] = int(p);
        }
    }

    int ColumnOf(double a_x, double a_dx) const {
        return std::clamp(int(std::floor((a_x - m_xs[0]) / a_dx)), 0, m_cols - 1);
    }
    int RowOf(double a_y, double a_dy) const {
        return std::clamp(int(std::floor((a_y - m_ys[0]) / a_dy)), 0, m_rows - 1);
    }

    // Where the polygon's edges cross each horizontal grid line, sorted.
    void FindCrossings() {
        m_crossings.assign(m_ys.size(), {});
        const size_t n = m_poly.size();
        const double dy = m_ys[1] - m_ys[0];
        for (size_t p = 0; p < n; ++p) {
            const Pt3d a = m_turned.Local(p), b = m_turned.Local(p + 1);
            if (a.y == b.y)
                continue;
            const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
            const int r0 = std::max(0, int(std::floor((lo - m_ys[0]) / dy)));
            const int r1 = std::min(m_rows, int(std::ceil((hi - m_ys[0]) / dy)));
            for (int r = r0; r <= r1; ++r) {
                const double y = m_ys[r];
                if ((a.y > y) != (b.y > y))
                    m_crossings[r].push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        for (std::vector<double> &xs : m_crossings)
            std::sort(xs.begin(), xs.end());
    }

    const std::vector<Pt3d> &m_poly;
    const TurnedPolygon &m_turned;
    const GridGeometry &m_geom;
    const std::vector<double> &m_xs;
    const std::vector<double> &m_ys;
    const int m_cols;
    const int m_rows;
    const double m_tol;
    std::vector<signed char> m_cornerClass;
    std::vector<int> m_binStart;
    std::vector<int> m_binEdges;
    std::vector<std::vector<double>> m_crossings;
};

// One flag per cell, row i from the top and column j at (i - 1) * columns +
// j - 1, in the order the cells are examined.
std::vector<unsigned char> FindTouchedCells(const TurnedPolygon &a_poly, const GridGeometry &a_geom,
                                            const std::shared_ptr<Observer> &a_observer) {
    const int cols = int(a_geom.GetSteps(1).size()) - 1, rows = int(a_geom.GetSteps(2).size()) - 1;
    // The flags outlive the toucher's tables: taken first, they leave the
    // tables' memory free in one piece for the grid's arrays.
    std::vector<unsigned char> touched(size_t(rows) * cols);
    CellToucher toucher(a_poly, a_geom);
    const double numCells = double(rows) * cols;
    int examined = 0;
    for (int i = 1; i <= rows; ++i) {
        const int r = rows - i; // y step below row i
        for (int j = 1; j <= cols; ++j) {
            touched[size_t(i - 1) * cols + (j - 1)] = toucher.Touches(j - 1, r);
            if (a_observer)
                a_observer->ReportProgress(++examined / numCells);
        }
    }
    return touched;
}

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
        FindTouchedCells({a_poly, origin, cosA, sinA}, *geom, a_observer);

    auto grid = boost::make_shared<GdGrid>(geom);
    if (!FillUGrid(*grid, touched, a_observer))
        throw std::runtime_error("Unable to build grid from polygon");
    return grid;
}

} // namespace zyl

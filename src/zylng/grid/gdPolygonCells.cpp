#include "zylng/grid/gdPolygonCells.h"

#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmPointInPolygon.h"
#include "zylng/geometry/gmSegmentIntersection.h"
#include "zylng/grid/gdCreateGridFromPoly.h"

#include <algorithm>
#include <cmath>

namespace zyl {

namespace {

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

} // namespace

std::vector<unsigned char> gdFindTouchedCells(const std::vector<Pt3d> &a_poly, const Pt3d &a_origin,
                                              double a_cos, double a_sin,
                                              const GridGeometry &a_geom,
                                              const std::shared_ptr<Observer> &a_observer) {
    const int cols = int(a_geom.GetSteps(1).size()) - 1, rows = int(a_geom.GetSteps(2).size()) - 1;
    // The flags outlive the toucher's tables: taken first, they leave the
    // tables' memory free in one piece for the grid's arrays.
    std::vector<unsigned char> touched(size_t(rows) * cols);
    CellToucher toucher({a_poly, a_origin, a_cos, a_sin}, a_geom);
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

} // namespace zyl

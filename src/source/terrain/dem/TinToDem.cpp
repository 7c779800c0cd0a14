#include "source/terrain/dem/TinToDem.h"

#include "Shared1/feedback/BusySignal.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnProgressBar.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpFrameAll.h"
#include "source/display/seDemSelection.h"
#include "source/scatter/inInterpolation.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnBoundaryEdgesToArcs.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/vrTriangulate.h"
#include "zylng/geometry/gmPointInPolygon.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using zyl::dem::demrecord;

// Finds, for the points the walk does not reach, the first triangle in list
// order that holds the point, as the scan of the list would, from buckets
// of a grid over the triangles' boxes.
class TdTriangleBuckets {
  public:
    explicit TdTriangleBuckets(const trianglelist &list) {
        for (trianglerec *t = list.head; t; t = t->next)
            m_triangles.push_back(t);
        if (m_triangles.empty())
            return;
        m_minX = m_minY = INFINITY;
        double maxX = -INFINITY, maxY = -INFINITY;
        for (const trianglerec *t : m_triangles)
            for (const vertexrec *c : {t->corner0, t->corner1, t->corner2}) {
                m_minX = std::min(m_minX, c->x);
                m_minY = std::min(m_minY, c->y);
                maxX = std::max(maxX, c->x);
                maxY = std::max(maxY, c->y);
            }
        m_side = std::max<std::int64_t>(1, std::llround(std::sqrt(m_triangles.size() / 2.0)));
        m_sizeX = std::max(maxX - m_minX, 1e-300) / static_cast<double>(m_side);
        m_sizeY = std::max(maxY - m_minY, 1e-300) / static_cast<double>(m_side);
        m_buckets.resize(static_cast<std::size_t>(m_side * m_side));
        for (std::size_t k = 0; k < m_triangles.size(); ++k) {
            const trianglerec *t = m_triangles[k];
            const double x0 = std::min({t->corner0->x, t->corner1->x, t->corner2->x});
            const double x1 = std::max({t->corner0->x, t->corner1->x, t->corner2->x});
            const double y0 = std::min({t->corner0->y, t->corner1->y, t->corner2->y});
            const double y1 = std::max({t->corner0->y, t->corner1->y, t->corner2->y});
            for (std::int64_t i = Column(x0, -1); i <= Column(x1, 1); ++i)
                for (std::int64_t j = Row(y0, -1); j <= Row(y1, 1); ++j)
                    m_buckets[static_cast<std::size_t>(j * m_side + i)].push_back(
                        static_cast<std::uint32_t>(k));
        }
    }

    trianglerec *Find(double x, double y) const {
        if (m_buckets.empty())
            return nullptr;
        const std::int64_t i = Column(x, 0), j = Row(y, 0);
        if ((x - m_minX) / m_sizeX < -1 || (y - m_minY) / m_sizeY < -1)
            return nullptr;
        for (std::uint32_t k : m_buckets[static_cast<std::size_t>(j * m_side + i)])
            if (tnIsPointInTriangle(m_triangles[k], x, y))
                return m_triangles[k];
        return nullptr;
    }

  private:
    // The bucket index, reaching one bucket further in the direction given
    // so that points on a bucket's edge (within the tolerance) find it.
    std::int64_t Column(double x, int reach) const { return Index((x - m_minX) / m_sizeX, reach); }
    std::int64_t Row(double y, int reach) const { return Index((y - m_minY) / m_sizeY, reach); }
    std::int64_t Index(double position, int reach) const {
        const double at = std::floor(position) + reach;
        return static_cast<std::int64_t>(std::clamp(at, 0.0, static_cast<double>(m_side - 1)));
    }

    std::vector<trianglerec *> m_triangles;
    std::vector<std::vector<std::uint32_t>> m_buckets;
    std::int64_t m_side = 0;
    double m_minX = 0, m_minY = 0, m_sizeX = 1, m_sizeY = 1;
};

// The cell centres' triangles: a walk from the last triangle found, and for
// a point the walk does not reach that lies in a boundary polygon, the first
// triangle of the list holding it.
class TdTriangleFinder {
  public:
    TdTriangleFinder(const trianglelist &list, std::vector<std::vector<Pt3d>> outerLoops)
        : m_list(list), m_outerLoops(std::move(outerLoops)) {}

    trianglerec *Find(double x, double y) {
        if (m_last) {
            trianglerec *walked = m_last;
            bool notFound = false;
            if (tnWalkToTriangle(m_list, walked, x, y, notFound) && !notFound) {
                m_last = walked;
                return walked;
            }
        }
        const Pt3d point(x, y, 0);
        for (const std::vector<Pt3d> &loop : m_outerLoops) {
            if (gmPointInPolygon2D(loop, point) == -1)
                continue;
            if (!m_buckets)
                m_buckets = std::make_unique<TdTriangleBuckets>(m_list);
            trianglerec *found = m_buckets->Find(x, y);
            if (found)
                m_last = found;
            return found;
        }
        return nullptr;
    }

  private:
    const trianglelist &m_list;
    std::vector<std::vector<Pt3d>> m_outerLoops;
    std::unique_ptr<TdTriangleBuckets> m_buckets;
    trianglerec *m_last = nullptr;
};

// The outer loops of the polygons a temporary coverage builds from the TIN's
// boundary; empty when it builds none.
std::vector<std::vector<Pt3d>> tdBoundaryOuterLoops(const tinrecord &tin) {
    std::vector<std::vector<Pt3d>> loops;
    zyl::coveragerec *coverage =
        feNewFeatureCoverage(nullptr, false, nullptr, false, "new coverage", -1);
    if (!coverage)
        return loops;
    if (tnBoundaryEdgesToArcs(*coverage, &tin)) {
        for (fpolyrec *polygon = coverage->polylist.list; polygon; polygon = polygon->next) {
            if (polygon->id == 0)
                continue;
            PolygonLoops polygonLoops;
            polygon->GetLoopPoints(polygonLoops, true);
            loops.push_back(polygonLoops.outer.locations);
        }
    }
    feDeleteCoverage(coverage, nullptr);
    return loops;
}

void tdSampleCells(tinrecord &tin, demrecord &dem, std::int32_t method,
                   std::vector<std::vector<Pt3d>> outerLoops, gnProgressBar &progress) {
    if (!tin.triangles.head)
        return;
    TdTriangleFinder finder(tin.triangles, std::move(outerLoops));
    const std::int32_t columns = dem.NumCols(), rows = dem.NumRows();
    for (std::int32_t c = 0; c < columns; ++c) {
        progress.Update(static_cast<double>(c) / columns);
        const double x = dem.GetXMin() + c * dem.GetDx();
        for (std::int32_t r = 0; r < rows; ++r) {
            const double y = dem.GetYMin() + r * dem.GetDy();
            const trianglerec *triangle = finder.Find(x, y);
            if (!triangle)
                continue;
            double z = 0;
            if (method == kTinToDemLinear) {
                z = inPlaneZ(triangle, x, y);
            } else {
                bool failed = false;
                z = inInterpolateIdw(x, y, tin.vertices, tin.triangles, failed);
            }
            dem.cells[c][r].SetElevation(static_cast<float>(z));
        }
    }
}

} // namespace

std::int32_t dmTinToDemCount(double tinMax, double corner, double size) {
    const double count = (tinMax - corner) / size + 1.5;
    // A size of 0 or a tiny one gives no count an integer can hold.
    if (!(count >= 0 && count < 2147483647.0))
        return 0;
    return static_cast<std::int32_t>(count);
}

double dmTinToDemSize(double tinMax, double corner, std::int32_t count) {
    return (tinMax - corner) / (count - 1.5);
}

TinToDemGeometry dmTinToDemDefaults(const tinrecord &tin) {
    Pt3d min, max;
    tnGetTinElevationExtents(&tin, min, max);
    double size = (max.x - min.x) / 300;
    if (size < 1)
        size = 1;
    size = std::trunc(size);
    TinToDemGeometry geometry;
    geometry.cellWidth = geometry.cellHeight = size;
    geometry.tinXMax = max.x;
    geometry.tinYMax = max.y;
    geometry.cornerX = min.x - size / 2;
    geometry.cornerY = min.y - size / 2;
    geometry.columns = static_cast<std::int32_t>((max.x - min.x) / size + 1.5);
    geometry.rows = static_cast<std::int32_t>((max.y - min.y) / size + 1.5);
    return geometry;
}

const char *dmTinToDemGeometryError(const TinToDemGeometry &geometry) {
    if (geometry.columns < 2 || geometry.rows < 2)
        return "The number of columns and of rows must be at least 2.";
    const auto positive = [](double size) { return std::isfinite(size) && size > 0; };
    if (!positive(geometry.cellWidth) || !positive(geometry.cellHeight))
        return "The cell width and height must be positive numbers.";
    return nullptr;
}

bool dmConvertTinToDem(double cornerX, double cornerY, double cellWidth, double cellHeight,
                       std::int32_t columns, std::int32_t rows, std::int32_t method) {
    tinrecord *tin = tnGetActiveTin();
    if (!tin) {
        gnShowMessage(gnMessageInformation, "An active TIN must exist to execute this command",
                      false);
        return false;
    }
    TinToDemGeometry geometry;
    geometry.columns = columns;
    geometry.rows = rows;
    geometry.cellWidth = cellWidth;
    geometry.cellHeight = cellHeight;
    if (const char *error = dmTinToDemGeometryError(geometry)) {
        gnShowMessage(gnMessageError, error, false);
        return false;
    }
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    const double xMin = cornerX + cellWidth / 2, yMin = cornerY + cellHeight / 2;
    auto dem = std::make_shared<demrecord>(rows, columns, xMin + (columns - 1) * cellWidth, xMin,
                                           yMin + (rows - 1) * cellHeight, yMin, cellWidth,
                                           cellHeight, "DEM (From TIN)", false);
    gnProgressBar progress;
    progress.Begin(method == kTinToDemLinear
                       ? "Converting TIN to DEM using linear interpolation method"
                       : "Converting TIN to DEM using IDW method");
    if (!tnCheckVerticesWithoutTriangles(tin)) {
        RequestGraphicsRefresh();
        return false;
    }
    // Prepared after the check, which may have triangulated the TIN anew.
    if (method == kTinToDemIdw) {
        inSettings().method = 1;
        PrepareTinInterpolation(tin->vertices, tin->triangles);
    }
    std::vector<std::vector<Pt3d>> outerLoops = tdBoundaryOuterLoops(*tin);
    if (outerLoops.empty()) {
        RequestGraphicsRefresh();
        return false;
    }
    tdSampleCells(*tin, *dem, method, std::move(outerLoops), progress);
    zyl::dem::AddDem(dem, true);
    zyl::dem::SetActiveDem(dem);
    progress.End();

    const auto &askYesNo = gnGetMessageHooks().askYesNo;
    if (askYesNo && askYesNo("Delete existing TIN data?", false)) {
        seClearAllSelections(false);
        tnDeleteTin(tin, tnTinList());
    }
    dpFrameAll();
    dpSetDisplayFlag(0, true);
    RequestGraphicsRefresh();
    return true;
}

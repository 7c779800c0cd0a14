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
#include "source/display/seClearAllSelections.h"
#include "source/scatter/inInterpolation.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/TinTriangleBuckets.h"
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
                m_buckets = std::make_unique<TinTriangleBuckets>(m_list);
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
    std::unique_ptr<TinTriangleBuckets> m_buckets;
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

#include "source/display/gl/dpFlowDistanceDrawing.h"

#include "shared/contours/gl/cnContourColorWalk.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/graphics/gl/grColorRamp.h"
#include "source/Feature/CoverageType.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/gl/dpTinDrawing.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/dem/gl/DemCellDrawing.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr int kFlowDistanceDrainageCoverage = 0;

zyl::coveragerec *dpDrainageCoverage() {
    return feGetCoverageOfType(kFlowDistanceDrainageCoverage, nullptr);
}

// Each polygon of the coverage with a positive id that stands for a basin.
void dpForEachCoverageBasin(
    const zyl::coveragerec &coverage,
    const std::function<void(const fpolyrec &, const DrainageUnit &)> &visit) {
    for (const fpolyrec *polygon = coverage.polylist.list; polygon; polygon = polygon->next) {
        if (polygon->id <= 0 || !polygon->atts)
            continue;
        if (const auto basin = polygon->atts->basin.lock())
            visit(*polygon, *basin);
    }
}

// A distance as a fraction of the largest; 0 when the largest is 0, so that
// basins without distances take the ramp's start instead of no colour.
double dpFlowDistanceFraction(double distance, double largest) {
    return largest == 0 ? 0 : distance / largest;
}

// The DEM cells of the basin inside the polygon's extents, from the cell
// of its lower-left corner; false when Escape stopped it.
bool dpFillBasinCells(const zyl::dem::demrecord &dem, const fpolyrec &polygon,
                      const DrainageUnit &basin, double largest) {
    Pt3d low, high;
    if (!polygon.GetExtents(low, high))
        return true;
    const zyl::dem::DemCellHit first = dem.CellAt(low.x, low.y);
    if (first.col < 0 || first.row < 0)
        return true;
    const zyl::dem::DemCellHit last = dem.CellAt(high.x, high.y);
    const std::int32_t lastCol = last.col < 0 ? dem.NumCols() - 1 : last.col;
    const std::int32_t lastRow = last.row < 0 ? dem.NumRows() - 1 : last.row;
    zyl::Color4 colour;
    for (std::int32_t c = std::min(first.col, lastCol); c <= std::max(first.col, lastCol); ++c) {
        if (gnEscapePressed())
            return false;
        for (std::int32_t r = std::max(first.row, lastRow); r >= std::min(first.row, lastRow);
             --r) {
            const zyl::dem::demcelldata &data = dem.cellData[c][r];
            if (data.basinId != basin.id)
                continue;
            grRampColor4(dpFlowDistanceFraction(data.flowDistance, largest), colour);
            dmFillCellSquare(dem, c, r, &colour);
        }
    }
    return true;
}

} // namespace

double dpGetMaxFlowDistance() {
    const flTinDrainageData *tinDrainage = flTinDrainage().get();
    const auto dem = zyl::dem::GetActiveDem();
    const zyl::coveragerec *coverage = dpDrainageCoverage();
    if (!tinDrainage && (!dem || !coverage))
        return 1.0;
    double largest = 0;
    if (tinDrainage && !coverage) {
        for (const flTinDrainageBasin &basin : tinDrainage->basins)
            largest = std::max(largest, basin.maxFlowDistance);
    } else if (dem && coverage) {
        dpForEachCoverageBasin(*coverage, [&](const fpolyrec &, const DrainageUnit &basin) {
            largest = std::max(largest, basin.maxFlowDistance);
        });
    }
    return largest;
}

void dpDrawFlowDistance() {
    const double largest = dpGetMaxFlowDistance();
    cnSetContourRamp();
    const auto dem = zyl::dem::GetActiveDem();
    const zyl::coveragerec *coverage = dpDrainageCoverage();
    if (dem && dem->HasCellData() && coverage) {
        bool stopped = false;
        dpForEachCoverageBasin(*coverage, [&](const fpolyrec &polygon, const DrainageUnit &basin) {
            stopped = stopped || !dpFillBasinCells(*dem, polygon, basin, largest);
        });
        return;
    }
    const flTinDrainageData *tinDrainage = flTinDrainage().get();
    if (!tinDrainage)
        return;
    for (const flTinDrainageTriangle &triangle : tinDrainage->triangles) {
        if (triangle.basin == tinDrainage->outerBasin)
            continue;
        zyl::Color4 colour;
        grSetRampColor(colour, dpFlowDistanceFraction(triangle.flowDistance, largest));
        dpFillTriangle(triangle.triangle);
    }
}

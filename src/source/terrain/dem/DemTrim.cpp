#include "source/terrain/dem/DemTrim.h"

#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnProgressScope.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/Main/vwEnterPolygon.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seDemSelection.h"
#include "source/display/sePolygonSelection.h"
#include "source/terrain/dem/DemCopy.h"
#include "source/terrain/dem/DemFiles.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "zylng/geometry/gmPointInPolygon.h"

#include <algorithm>

using zyl::dem::demrecord;

namespace {

constexpr int kTrimDemDisplayFlag = 96;

// Selects the cells whose centres the test accepts.
template <typename Test> void SelectCellCentres(Test a_test) {
    const auto dem = zyl::dem::GetActiveDem();
    for (std::int32_t c = 0; c < dem->NumCols(); ++c) {
        const double x = dem->GetXMin() + c * dem->GetDx();
        for (std::int32_t r = 0; r < dem->NumRows(); ++r) {
            if (a_test(x, dem->GetYMin() + r * dem->GetDy()))
                seToggleDemCell(*dem, c, r, false);
        }
    }
}

bool InsideOrOn(const LoopPoints &a_loop, double a_x, double a_y) {
    return gmPointInPolygon2D(a_loop.locations.data(), a_loop.locations.size(), a_x, a_y) != -1;
}

} // namespace

void dmTrimToSelection() {
    const auto dem = zyl::dem::GetActiveDem();
    std::int32_t c0 = dem->NumCols(), r0 = dem->NumRows(), c1 = -1, r1 = -1;
    for (std::int32_t c = 0; c < dem->NumCols(); ++c) {
        for (std::int32_t r = 0; r < dem->NumRows(); ++r) {
            const auto &cell = dem->cells[c][r];
            if (cell.IsActive() && (cell.flags & zyl::dem::kCellSelected) != 0) {
                c0 = std::min(c0, c);
                r0 = std::min(r0, r);
                c1 = std::max(c1, c);
                r1 = std::max(r1, r);
            }
        }
    }
    if (c1 < 0) {
        dmiShowMessage(gnMessageInformation, "No DEM cells were selected for trimming.");
        return;
    }
    const auto trimmed = dmCopyDem(dem, c0, r0, c1 - c0 + 1, r1 - r0 + 1);
    for (auto &cell : trimmed->cells.Values()) {
        if ((cell.flags & zyl::dem::kCellSelected) == 0)
            cell.flags &= static_cast<std::uint8_t>(~zyl::dem::kCellActive);
    }
    trimmed->SetName(dem->GetName() + " (Trimmed)", false);
    zyl::dem::SetActiveDem(zyl::dem::AddDem(trimmed, true));
    dpSetDisplayFlag(kTrimDemDisplayFlag, true);
    RequestGraphicsRefresh();
}

void dmiSelectCellsInLoops(const PolygonLoops &a_loops) {
    SelectCellCentres([&a_loops](double x, double y) { return feLoopsHoldPoint(a_loops, x, y); });
}

void dmSelectCellsInPolygon(const fpolyrec &a_polygon) {
    PolygonLoops loops;
    a_polygon.GetLoopPoints(loops, false);
    dmiSelectCellsInLoops(loops);
}

void dmSelectCellsInLoop(const std::vector<Pt2i> &a_points) {
    LoopPoints loop;
    loop.locations = vwWindowPointsToWorld(a_points);
    SelectCellCentres([&loop](double x, double y) { return InsideOrOn(loop, x, y); });
}

void dmTrimByPolygon() {
    if (!zyl::dem::GetActiveDem()) {
        dmiShowMessage(gnMessageInformation, "There is no DEM.");
        return;
    }
    gnProgressScope busy;
    busy.Start();
    std::vector<fpolyrec *> polys;
    if (seGetSelectedPolygons(polys, feGetActiveCoverage()) == 0) {
        dmiShowMessage(gnMessageInformation,
                       "Nothing is selected.  Please select DEM points or a polygon to trim the "
                       "DEM.");
        return;
    }
    for (const auto *poly : polys)
        dmSelectCellsInPolygon(*poly);
    dmTrimToSelection();
    seUnselectDemCells();
}

void dmTrimByDrawnPolygon(const std::vector<Pt2i> &a_points) {
    if (!zyl::dem::GetActiveDem()) {
        dmiShowMessage(gnMessageInformation, "There is no DEM.");
        return;
    }
    gnProgressScope busy;
    busy.Start();
    dmSelectCellsInLoop(a_points);
    dmTrimToSelection();
    seUnselectDemCells();
}

void dmTrimByPolygonCommand() {
    std::vector<fpolyrec *> polys;
    if (seGetSelectedPolygons(polys, feGetActiveCoverage()) > 0) {
        dmTrimByPolygon();
        return;
    }
    seClearAllSelections(true);
    std::vector<Pt2i> points;
    if (!vwEnterPolygon(points) || points.empty())
        return;
    points.push_back(points.front());
    dmTrimByDrawnPolygon(points);
}

void dmiSelectCellsAtOrBelow(double a_elevation) {
    const auto dem = zyl::dem::GetActiveDem();
    for (std::int32_t c = 0; c < dem->NumCols(); ++c) {
        for (std::int32_t r = 0; r < dem->NumRows(); ++r) {
            if (dem->cells[c][r].elevation <= a_elevation + 1e-6)
                seToggleDemCell(*dem, c, r, false);
        }
    }
}

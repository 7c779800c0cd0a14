#include "source/display/seDemSelection.h"

#include "Shared1/feedback/BusySignal.h"
#include "shared/view/vwProjectionKind.h"
#include "shared/view/vwViewTransform.h"
#include "source/Main/frameModules.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seScreenGeometry.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"

#include <cmath>
#include <memory>

namespace {

constexpr double kDsPickPixels = 8;

// The centre of the cell, at its elevation outside the plan view (0 for a
// cell without a value).
Pt3d dsCellPoint(const zyl::dem::demrecord &dem, std::int32_t col, std::int32_t row) {
    const auto &cell = dem.cells[col][row];
    const bool plan = vwGetProjectionKind() == vwPlanViewKind;
    return Pt3d(dem.GetXMin() + col * dem.GetDx(), dem.GetYMin() + row * dem.GetDy(),
                plan || !cell.IsActive() ? 0.0 : cell.elevation);
}

void dsSelect(zyl::dem::demrecord &dem, std::int32_t col, std::int32_t row) {
    dem.cells[col][row].flags |= zyl::dem::kCellSelected;
}

template <typename Visit> void dsForEachCell(const zyl::dem::demrecord &dem, Visit visit) {
    for (std::int32_t col = 0; col < dem.NumCols(); ++col)
        for (std::int32_t row = dem.NumRows() - 1; row >= 0; --row)
            visit(col, row);
}

std::shared_ptr<zyl::dem::demrecord> dsActiveDemWithCells() {
    auto dem = zyl::dem::GetActiveDem();
    return dem && dem->HasCellData() ? dem : nullptr;
}

} // namespace

void seToggleDemCell(zyl::dem::demrecord &dem, std::int32_t col, std::int32_t row, bool remove) {
    auto &flags = dem.cells[col][row].flags;
    if ((flags & zyl::dem::kCellSelected) == 0)
        flags |= zyl::dem::kCellSelected;
    else if (remove)
        flags &= static_cast<std::uint8_t>(~zyl::dem::kCellSelected);
}

int seUnselectDemCells() {
    const auto dems = zyl::dem::GetAllDems();
    for (const auto &dem : dems)
        dem->ClearCellFlags(zyl::dem::kCellSelected);
    dpSetRedrawNeeded();
    return static_cast<int>(dems.size());
}

bool seFindDemCell(const Pt2i &click, std::int32_t &col, std::int32_t &row) {
    const auto dem = dsActiveDemWithCells();
    if (!dem)
        return false;
    const Pt3d at = seClickWorld(click);
    const zyl::dem::DemCellHit hit = dem->CellAt(at.x, at.y);
    if (hit.col < 0 || hit.row < 0)
        return false;
    const double x = dem->GetXMin() + hit.col * dem->GetDx();
    const double y = dem->GetYMin() + hit.row * dem->GetDy();
    if (std::fabs(x - at.x) > kDsPickPixels / std::fabs(vwGetScaleX()) ||
        std::fabs(y - at.y) > kDsPickPixels / std::fabs(vwGetScaleY()))
        return false;
    col = hit.col;
    row = hit.row;
    return true;
}

void sePickDemCell(const Pt2i &click) {
    std::int32_t col = -1, row = -1;
    if (!seFindDemCell(click, col, row)) {
        seBeepOnMiss();
        return;
    }
    seToggleDemCell(*zyl::dem::GetActiveDem(), col, row, true);
    dpSetRedrawNeeded();
}

int seCountSelectedDemCells() {
    const auto dem = dsActiveDemWithCells();
    int count = 0;
    if (dem)
        dsForEachCell(*dem, [&](std::int32_t col, std::int32_t row) {
            count += (dem->cells[col][row].flags & zyl::dem::kCellSelected) != 0;
        });
    return count;
}

bool seGetSingleSelectedDemCell(std::int32_t &col, std::int32_t &row) {
    col = row = -1;
    const auto dem = dsActiveDemWithCells();
    int count = 0;
    if (dem)
        dsForEachCell(*dem, [&](std::int32_t c, std::int32_t r) {
            if ((dem->cells[c][r].flags & zyl::dem::kCellSelected) != 0 && ++count == 1) {
                col = c;
                row = r;
            }
        });
    if (count == 1)
        return true;
    col = row = -1;
    return false;
}

void seBoxSelectDemCells(const Pt2i &click) {
    const auto dem = dsActiveDemWithCells();
    if (!dem) {
        seBeepOnMiss();
        return;
    }
    Pt2i lower, upper;
    if (!seDragSelectionBoxOrMiss(click, lower, upper))
        return;
    dsForEachCell(*dem, [&](std::int32_t col, std::int32_t row) {
        if (sePixelInBox(seScreenPixel(dsCellPoint(*dem, col, row)), lower, upper)) {
            dsSelect(*dem, col, row);
            dpSetRedrawNeeded();
        }
    });
}

void sePolygonSelectDemCells(const std::vector<Pt2i> &polygon) {
    const int module = frameModuleState();
    const auto dem = dsActiveDemWithCells();
    if ((module != 0 && module != 1) || !dem || polygon.empty())
        return;
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    dsForEachCell(*dem, [&](std::int32_t col, std::int32_t row) {
        if (sePixelInPolygon(polygon, seScreenPixel(dsCellPoint(*dem, col, row))) >= 0)
            dsSelect(*dem, col, row);
    });
    dpSetRedrawNeeded();
}

void seSelectAllDemCells() {
    const auto dem = dsActiveDemWithCells();
    if (frameModuleState() != 0 || !dem)
        return;
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    dsForEachCell(*dem, [&](std::int32_t col, std::int32_t row) { dsSelect(*dem, col, row); });
    dpSetRedrawNeeded();
}

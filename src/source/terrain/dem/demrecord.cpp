#include "source/terrain/dem/demrecord.h"

#include "Shared1/latlon/LaICoordSys.h"
#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourLabels.h"
#include "shared/view/vwViewTransform.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/terrain/dem/ETreeItemDEM.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zyl::dem {

demrecord::demrecord(std::int32_t a_numRows, std::int32_t a_numCols, double a_xMax, double a_xMin,
                     double a_yMax, double a_yMin, double a_dx, double a_dy, std::string a_name,
                     bool a_allocCellData)
    : cells(a_numCols, a_numRows), numRows(a_numRows), numCols(a_numCols), yMax(a_yMax),
      yMin(a_yMin), xMax(a_xMax), xMin(a_xMin), dx(a_dx), dy(a_dy), name(std::move(a_name)),
      coordSys(std::make_shared<LaICoordSys>()) {
    if (a_allocCellData)
        AllocCellData();
}

demrecord::~demrecord() = default;

void SetDemListFields(demrecord &a_dem, std::int32_t a_id, ETreeItemDEM *a_item) {
    a_dem.id = a_id;
    a_dem.treeItem = a_item;
}

void demrecord::SetVisible(bool a_visible, bool a_updateItem) {
    visible = a_visible ? 1 : 0;
    if (treeItem && a_updateItem)
        treeItem->SetChecked(a_visible);
}

void demrecord::SetName(const std::string &a_name, bool a_keepItem) {
    name = a_name;
    if (!a_keepItem && treeItem)
        treeItem->SetName(a_name);
}

void demrecord::AllocCellData() {
    cellData = DemColumns<demcelldata>(numCols, numRows);
    std::fill(cellData.Values().begin(), cellData.Values().end(), demcelldata{});
}

void demrecord::ClearCellFlags(std::uint8_t a_mask) {
    for (demcell &cell : cells.Values())
        cell.flags &= static_cast<std::uint8_t>(~a_mask);
}

DemCellHit demrecord::CellAt(double a_x, double a_y) const {
    DemCellHit hit;
    hit.col = NearestCentreIndex(a_x, xMin, dx, numCols);
    hit.row = NearestCentreIndex(a_y, yMin, dy, numRows);
    hit.noData = !(hit.col >= 0 && hit.row >= 0 && cells[hit.col][hit.row].IsActive());
    return hit;
}

DemCursorHit demrecord::CellUnderCursor() const {
    DemCursorHit hit;
    Pt3d world;
    if (vwIsPointHidden(vwCurrentView().cursor, world))
        return hit;
    hit.x = world.x;
    hit.y = world.y;
    hit.cell = CellAt(world.x, world.y);
    return hit;
}

DemEdgeHit demrecord::CellAtEdgePoint(double a_x, double a_y) const {
    DemEdgeHit result;
    for (std::int32_t i = 0; i <= numCols; ++i)
        if (std::fabs(a_x - (xMin - dx / 2 + i * dx)) <= 1e-5) {
            result.cell = CellAt(a_x - 1, a_y);
            if (result.cell.noData)
                result.cell = CellAt(a_x + 1, a_y);
            result.onEdge = true;
            return result;
        }
    for (std::int32_t j = 0; j <= numRows; ++j)
        if (std::fabs(a_y - (yMin - dy / 2 + j * dy)) <= 1e-5) {
            result.cell = CellAt(a_x, a_y - 1);
            if (result.cell.noData)
                result.cell = CellAt(a_x, a_y + 1);
            result.onEdge = true;
            return result;
        }
    return result;
}

double demrecord::CellCornerValues(std::int32_t a_col, std::int32_t a_row, double a_x,
                                   double a_y) const {
    const auto corner = [this](std::int32_t c, std::int32_t r) -> DemCorner {
        if (c < 0 || r < 0 || c >= numCols || r >= numRows || !cells[c][r].IsActive())
            return {};
        return {cells[c][r].elevation, true};
    };
    DemCorners corners{corner(a_col, a_row), corner(a_col + 1, a_row), corner(a_col, a_row + 1),
                       corner(a_col + 1, a_row + 1)};
    const double u = (a_x - (xMin + a_col * dx)) / dx;
    const double t = (a_y - (yMin + a_row * dy)) / dy;
    return BilinearFromCorners(corners, u, t).value_or(0.0);
}

bool demrecord::IsGeographicExtent() const {
    return std::fabs(xMin) < 180 && std::fabs(xMax) < 180 && std::fabs(yMin) < 90 &&
           std::fabs(yMax) < 90;
}

} // namespace zyl::dem

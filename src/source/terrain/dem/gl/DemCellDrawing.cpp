#include "source/terrain/dem/gl/DemCellDrawing.h"

#include "shared/general/gnEscapePressed.h"
#include "shared/graphics/gl/grShapes.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/gl/dpGetDemDrawRange.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"

#include <cstdint>

namespace {

template <typename CellTest>
int DrawMarkedDemCells(const zyl::displayattribute &attribute, CellTest isMarked) {
    std::int32_t c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    if (!dpGetDemDrawRange(c0, r0, c1, r1))
        return 0;
    const auto dem = zyl::dem::GetActiveDem();
    for (std::int32_t c = c0; c <= c1; ++c) {
        if (gnEscapePressed())
            return 0;
        for (std::int32_t r = r1; r >= r0; --r) {
            const zyl::dem::demcell &cell = dem->cells[c][r];
            if (!isMarked(cell))
                continue;
            dmFillCellSquare(*dem, c, r, &attribute.color);
        }
    }
    return 1;
}

} // namespace

void dmFillCellSquare(const zyl::dem::demrecord &dem, int col, int row, const zyl::Color4 *colour) {
    const double x = dem.GetXMin() + col * dem.GetDx();
    const double y = dem.GetYMin() + row * dem.GetDy();
    const double halfDx = dem.GetDx() / 2;
    const double halfDy = dem.GetDy() / 2;
    const double z = dem.cells[col][row].elevation;
    const Pt3d corners[4] = {{x - halfDx, y - halfDy, z},
                             {x + halfDx, y - halfDy, z},
                             {x + halfDx, y + halfDy, z},
                             {x - halfDx, y + halfDy, z}};
    grFillPolygon3D(4, corners, nullptr, colour ? 1 : 0, colour, false, true);
}

int dmDrawNodataCells() {
    return DrawMarkedDemCells(g_demnodatacellatt,
                              [](const zyl::dem::demcell &cell) { return !cell.IsActive(); });
}

int dmDrawDepressionCells() {
    return DrawMarkedDemCells(g_demdepressioncellatt, [](const zyl::dem::demcell &cell) {
        return (cell.flags & zyl::dem::kCellDepression) != 0;
    });
}

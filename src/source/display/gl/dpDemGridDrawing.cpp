#include "source/display/gl/dpDemGridDrawing.h"

#include "Shared1/opengl/View.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/graphics/gl/grColorRamp.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grShapes.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/view/vwProjectionKind.h"
#include "source/Hydrology/ValueGrids.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "source/terrain/dem/DemImportState.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

constexpr double kGridDrawLimit = 1000000.0;

std::int32_t dpGridDisplayStep() { return std::max<std::int32_t>(dmDisplayStep(), 1); }

// The indices whose centres origin + i spacing lie strictly inside (low,
// high), widened by the step and kept inside 0..count - 1; false when none.
bool dpVisibleGridIndices(double low, double high, double origin, double spacing,
                          std::int32_t count, std::int32_t step, std::int32_t &first,
                          std::int32_t &last) {
    if (count <= 0 || spacing == 0 || !std::isfinite(spacing))
        return false;
    double a = (low - origin) / spacing;
    double b = (high - origin) / spacing;
    if (a > b)
        std::swap(a, b);
    const double from = std::max(std::floor(a) + 1, 0.0);
    const double to = std::min(std::ceil(b) - 1, double(count - 1));
    if (!(from <= to))
        return false;
    // The step's margin also takes in the cells whose centres are just off
    // the window but whose area reaches into it.
    first = std::max(static_cast<std::int32_t>(from) - step, 0);
    last = std::min(static_cast<std::int32_t>(to) + step, count - 1);
    return true;
}

// The cells of a grid to draw: in a plan view the visible range, otherwise
// all of them. False when nothing is visible.
bool dpGetGridDrawRange(const ValueGrid &grid, std::int32_t &c0, std::int32_t &r0, std::int32_t &c1,
                        std::int32_t &r1) {
    if (vwGetProjectionKind() != vwPlanViewKind) {
        c0 = r0 = 0;
        c1 = grid.numCols - 1;
        r1 = grid.numRows - 1;
    } else {
        dpGetVisibleGridRange(c0, r0, c1, r1, grid.xMin, grid.dx, grid.yMin, grid.dy, grid.numRows,
                              grid.numCols);
    }
    return c0 >= 0 && r0 >= 0;
}

void dpFillGridCell(const ValueGrid &grid, std::int32_t col, std::int32_t row) {
    const double x = grid.xMin + col * grid.dx;
    const double y = grid.yMin + row * grid.dy;
    const double halfDx = grid.dx / 2;
    const double halfDy = grid.dy / 2;
    const Pt3d corners[4] = {{x - halfDx, y - halfDy, 0},
                             {x + halfDx, y - halfDy, 0},
                             {x + halfDx, y + halfDy, 0},
                             {x - halfDx, y + halfDy, 0}};
    grFillPolygon3D(4, corners, nullptr, 0, nullptr, false, true);
}

// Fills the range's cells that pass the test, columns left to right and
// rows from the last down; false when Escape stopped it.
bool dpFillGridCells(const ValueGrid &grid, std::int32_t c0, std::int32_t r0, std::int32_t c1,
                     std::int32_t r1, const std::function<bool(std::int32_t, std::int32_t)> &fill) {
    for (std::int32_t c = c0; c <= c1; ++c) {
        if (gnEscapePressed())
            return false;
        for (std::int32_t r = r1; r >= r0; --r)
            if (fill(c, r))
                dpFillGridCell(grid, c, r);
    }
    return true;
}

double dpGridSpanSum(std::int32_t c0, std::int32_t r0, std::int32_t c1, std::int32_t r1) {
    return std::abs(double(c1) - c0) + std::abs(double(r0) - r1);
}

// Each shown entry of the id map in id order fills its cells in its colour
// (and pattern); false when Escape stopped it.
bool dpFillIdGridCells(const ClassGrid &grid,
                       const std::map<std::int32_t, zyl::displayattribute> &map, bool patterned,
                       std::int32_t c0, std::int32_t r0, std::int32_t c1, std::int32_t r1) {
    for (const auto &[id, entry] : map) {
        if (!entry.on)
            continue;
        grSetPrimitive(0);
        dpApplyDisplayAttribute(g_genericpolyatt);
        grSetColorRGB(entry.color);
        if (patterned) {
            grSetPolygonStipple(true);
            grSetPolygonPattern(entry.u.kind5.first);
        }
        const std::int32_t entryId = id;
        if (!dpFillGridCells(grid, c0, r0, c1, r1, [&](std::int32_t c, std::int32_t r) {
                return grid.At(c, r) == entryId;
            }))
            return false;
    }
    return true;
}

void dpEndIdGridDrawing() {
    grSetPrimitive(0);
    grSetPolygonPattern(0);
    grSetPolygonStipple(false);
}

} // namespace

void dpGetVisibleGridRange(std::int32_t &c0, std::int32_t &r0, std::int32_t &c1, std::int32_t &r1,
                           double x0, double dx, double y0, double dy, std::int32_t rows,
                           std::int32_t cols) {
    c0 = r0 = c1 = r1 = -1;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (!vwHasCurrentView() || vwGetPlanExtents(&xmin, &ymin, &xmax, &ymax))
        return;
    const std::int32_t step = dpGridDisplayStep();
    std::int32_t first = -1, last = -1;
    if (dpVisibleGridIndices(xmin, xmax, x0, dx, cols, step, first, last)) {
        c0 = first;
        c1 = last;
    }
    if (dpVisibleGridIndices(ymin, ymax, y0, dy, rows, step, first, last)) {
        r0 = first;
        r1 = last;
    }
}

void dpDrawDemPoints(bool &aborted) {
    aborted = false;
    const auto dem = zyl::dem::GetActiveDem();
    if (!dem)
        return;
    dpApplyDisplayAttribute(g_dempointatt);
    const std::int32_t step = dpGridDisplayStep();
    for (std::int32_t c = 0; c < dem->NumCols(); c += step)
        for (std::int32_t r = 0; r < dem->NumRows(); r += step) {
            const zyl::dem::demcell &cell = dem->cells[c][r];
            if (!cell.IsActive())
                continue;
            grDrawPointAt(dem->GetXMin() + c * dem->GetDx(), dem->GetYMin() + r * dem->GetDy(),
                          cell.elevation, 0);
            if (gnEscapePressed()) {
                aborted = true;
                return;
            }
        }
}

bool dpDrawRainGrid() {
    const RainfallGrid &grid = dmRainfallGrid();
    std::int32_t c0 = -1, r0 = -1, c1 = -1, r1 = -1;
    if (!grid.Exists() || !dpGetGridDrawRange(grid, c0, r0, c1, r1))
        return true;
    if (dpGridSpanSum(c0, r0, c1, r1) > kGridDrawLimit)
        return false;
    const cnContourOptions *options = cnGetGeneralContourOptions();
    grSetColorRamp(0, {}, options->rampmin, options->rampmax);
    // The ramp spans the depths the grid holds.
    double minValue = 0, maxValue = 0;
    bool any = false;
    for (const auto &column : grid.values)
        for (const double value : column)
            if (value >= 0) {
                minValue = any ? std::min(minValue, value) : value;
                maxValue = any ? std::max(maxValue, value) : value;
                any = true;
            }
    const double range = maxValue - minValue;
    zyl::Color4 colour;
    return dpFillGridCells(grid, c0, r0, c1, r1, [&](std::int32_t c, std::int32_t r) {
        const double value = grid.At(c, r);
        if (value < 0)
            return false;
        const double t = range == 0 ? 0 : std::clamp((value - minValue) / range, 0.0, 1.0);
        grSetRampColor(colour, t);
        return true;
    });
}

bool dpDrawSoilGrid() {
    dpCollectSoilTypeIds();
    const ClassGrid &grid = dmSoilTypeGrid();
    std::int32_t c0 = -1, r0 = -1, c1 = -1, r1 = -1;
    if (!grid.Exists() || !dpGetGridDrawRange(grid, c0, r0, c1, r1))
        return true;
    if (dpGridSpanSum(c0, r0, c1, r1) > kGridDrawLimit)
        return false;
    grSetPolygonStipple(true);
    bool done = dpFillIdGridCells(grid, dpSoilTypeMap(), true, c0, r0, c1, r1);
    if (done && g_demnodatacellatt.on) {
        dpApplyDisplayAttribute(g_genericpolyatt);
        grSetColorRGB(g_demnodatacellatt.color);
        grSetPolygonStipple(true);
        grSetPolygonPattern(0);
        done = dpFillGridCells(grid, c0, r0, c1, r1,
                               [&](std::int32_t c, std::int32_t r) { return grid.At(c, r) < 0; });
    }
    dpEndIdGridDrawing();
    return done;
}

bool dpDrawLandUseGrid() {
    dpCollectLandUseIds();
    const ClassGrid &grid = dmLandUseGrid();
    std::int32_t c0 = -1, r0 = -1, c1 = -1, r1 = -1;
    if (!grid.Exists() || !dpGetGridDrawRange(grid, c0, r0, c1, r1))
        return true;
    if ((std::abs(double(c1) - c0) + 1) * (std::abs(double(r1) - r0) + 1) > kGridDrawLimit)
        return false;
    const bool done = dpFillIdGridCells(grid, dpLandUseMap(), false, c0, r0, c1, r1);
    dpEndIdGridDrawing();
    return done;
}

#include "source/display/gl/dpDemDisplayLists.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/contours/cnFillSizeLimits.h"
#include "shared/contours/gl/cnContourDrawing.h"
#include "shared/contours/gl/cnFillContours.h"
#include "shared/graphics/gl/grRasterState.h"
#include "source/Hydrology/ValueGrids.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "source/display/gl/dpDemGridDrawing.h"
#include "source/display/gl/dpDisplayCallbacks.h"
#include "source/display/gl/dpGetDemDrawRange.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/dem/gl/DemCellDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

namespace {

constexpr std::uint8_t kDemWatershedCellMask = 2;
constexpr std::uint8_t kDemStreamCellMask = 4;

std::shared_ptr<zyl::dem::demrecord> dpShownActiveDem() {
    auto dem = zyl::dem::GetActiveDem();
    return dem && dem->IsVisible() ? dem : nullptr;
}

grDisplayCallback dpActiveDemList(const std::string &name, const zyl::displayattribute &attribute,
                                  const std::function<void(zyl::dem::demrecord &)> &draw) {
    return [name, &attribute, draw](long) {
        const auto dem = dpShownActiveDem();
        dpRunNamedList(name, attribute.on && dem, [&] { draw(*dem); });
        return 0;
    };
}

// A cell with data is flat when none of its eight neighbours with data
// differs from it by more than the elevation tolerance.
bool dpDemCellIsFlat(const zyl::dem::demrecord &dem, std::int32_t col, std::int32_t row) {
    const float z = dem.cells[col][row].elevation;
    for (std::int32_t c = col - 1; c <= col + 1; ++c)
        for (std::int32_t r = row - 1; r <= row + 1; ++r) {
            const zyl::dem::demcell &neighbour = dem.cells[c][r];
            if (neighbour.IsActive() && std::fabs(neighbour.elevation - z) > dpElevationTolerance)
                return false;
        }
    return true;
}

// The window's edge cells are never flat: they lack neighbours on one side.
void dpDrawFlatDemCells(zyl::dem::demrecord &dem) {
    std::int32_t c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    if (!dpGetDemDrawRange(c0, r0, c1, r1))
        return;
    dpApplyDisplayAttribute(g_demflatcellatt);
    for (std::int32_t c = std::max(c0, 1); c < c1; ++c)
        for (std::int32_t r = std::max(r0, 1); r < r1; ++r)
            if (dem.cells[c][r].IsActive() && dpDemCellIsFlat(dem, c, r))
                dmFillCellSquare(dem, c, r, &g_demflatcellatt.color);
}

// The cells with data whose flag byte has the mask bit, in the attribute.
void dpDrawFlaggedDemCells(zyl::dem::demrecord &dem, zyl::displayattribute attribute,
                           std::uint8_t mask) {
    dpApplyDisplayAttribute(attribute);
    for (std::int32_t c = 0; c < dem.NumCols(); ++c)
        for (std::int32_t r = 0; r < dem.NumRows(); ++r) {
            const std::uint8_t flags = dem.cells[c][r].flags;
            if ((flags & zyl::dem::kCellActive) && (flags & mask))
                dmFillCellSquare(dem, c, r, nullptr);
        }
}

int dpDemContoursCallback(long) {
    cnContourOptions *options = cnGetGlobalContourOptions();
    cnSelectContourOptions(nullptr, options);
    const auto dem = dpShownActiveDem();
    dpRunNamedList("DEM Contours", dem && options->contoursatt.on, [&] {
        const int method = cnGetContourMethod(options);
        bool fillAborted = false;
        if ((method == 1 || method == 2) && cnAdjustDemStride()) {
            if (!dem->HasNormals())
                dem->ComputeNormals();
            cnFillDem(fillAborted);
        }
        if (!fillAborted && method != 1) {
            bool lineAborted = false;
            cnContourAndDrawDem(lineAborted);
        }
    });
    return 0;
}

// A raster grid's list, shown while its switch is on and the grid exists.
grDisplayCallback dpValueGridList(const std::string &name, const bool &displayed,
                                  const ValueGrid &grid, bool (*draw)()) {
    return [name, &displayed, &grid, draw](long) {
        dpRunNamedList(name, displayed && grid.Exists(), [draw] { draw(); });
        return 0;
    };
}

int dpDemPointsCallback(long) {
    const auto dem = dpShownActiveDem();
    bool aborted = false;
    dpRunNamedList("AllDEMPoints", g_dempointatt.on && dem, [&] { dpDrawDemPoints(aborted); });
    return aborted ? 1 : 0;
}

} // namespace

const std::vector<std::pair<std::string, grDisplayCallback>> &dpDemDisplayCallbacks() {
    static const std::vector<std::pair<std::string, grDisplayCallback>> callbacks = {
        {"DEMNodataCells", dpActiveDemList("DEMNodataCells", g_demnodatacellatt,
                                           [](zyl::dem::demrecord &) { dmDrawNodataCells(); })},
        {"DEMDepressionCells",
         dpActiveDemList("DEMDepressionCells", g_demdepressioncellatt,
                         [](zyl::dem::demrecord &) { dmDrawDepressionCells(); })},
        {"FlatDEMCells", dpActiveDemList("FlatDEMCells", g_demflatcellatt, dpDrawFlatDemCells)},
        {"TopazWATERSHED", dpActiveDemList("TopazWATERSHED", g_demwatershedatt,
                                           [](zyl::dem::demrecord &dem) {
                                               dpDrawFlaggedDemCells(dem, g_demwatershedatt,
                                                                     kDemWatershedCellMask);
                                           })},
        {"TopazDEMSTREAMCells", dpActiveDemList("TopazDEMSTREAMCells", g_demstreamatt,
                                                [](zyl::dem::demrecord &dem) {
                                                    grSetTransparency(true, 0.5);
                                                    dpDrawFlaggedDemCells(dem, g_demstreamatt,
                                                                          kDemStreamCellMask);
                                                    grSetTransparency(false, 1.0);
                                                })},
        {"DEM Contours", dpDemContoursCallback},
        {"DemSoilTypeGrid", dpValueGridList("DemSoilTypeGrid", g_displaydemsoiltypegrids,
                                            dmSoilTypeGrid(), dpDrawSoilGrid)},
        {"DemLandUseGrid", dpValueGridList("DemLandUseGrid", g_displaydemlandusegrids,
                                           dmLandUseGrid(), dpDrawLandUseGrid)},
        {"DemRainfallGrid", dpValueGridList("DemRainfallGrid", g_displaydemrainfallgrids,
                                            dmRainfallGrid(), dpDrawRainGrid)},
        {"AllDEMPoints", dpDemPointsCallback},
    };
    return callbacks;
}

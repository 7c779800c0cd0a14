#include "source/terrain/grid2d/fdGridParams.h"

#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/util/StringPrintf.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "shared/general/gen_messages.h"
#include "source/Feature/GsshaModelControl.h"
#include "source/display/sePolygonSelection.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/grid2d/fdGridFrames.h"

#include <algorithm>
#include <cfloat>

namespace {

constexpr int kMetersUnitCode = 2;

// The extents of the polygon, else of the data.
void ExtentsForSizing(const fpolyrec *polygon, Pt3d &min, Pt3d &max) {
    if (polygon) {
        polygon->GetOuterExtents(min, max);
        return;
    }
    std::vector<fpolyrec *> polygons;
    fdGetDataExtents(min, max, polygons);
}

void ShowGridParamsError(const std::string &text) { gnShowMessage(gnMessageError, text, false); }

void SetParamsExtents(fdgridparams &params, const Pt3d &min, const Pt3d &max) {
    params.xBegin = min.x;
    params.yBegin = min.y;
    params.zBegin = min.z;
    params.xEnd = max.x;
    params.yEnd = max.y;
    params.zEnd = max.z;
}

} // namespace

void fdAskGridForGssha(fdgridparams &params, int source, bool ask, bool force) {
    params = fdgridparams();
    params.source = source;
    if (source == 1 && scActiveScatterSet) {
        double minValue = 0;
        double maxValue = 0;
        vrGetVertexExtents(params.xBegin, params.yBegin, params.zBegin, minValue, params.xEnd,
                           params.yEnd, params.zEnd, maxValue, scActiveScatterSet->vertices, 10);
    } else if (source == 2 && fdCurrentGrid) {
        const fdgridrecord &grid = *fdCurrentGrid;
        SetParamsExtents(params, Pt3d(grid.xmin, grid.ymin, grid.zmin),
                         Pt3d(grid.xmax, grid.ymax, grid.zmax));
        params.planeValue = grid.defaultelev;
        params.forGssha = gssha::EModelControl::GetActiveJobControl() != nullptr;
    } else if (source == 0) {
        Pt3d min;
        Pt3d max;
        if (fdGetDataExtents(min, max, params.boundaryPolygons)) {
            if (ask) {
                const auto &askYesNo = gnGetMessageHooks().askYesNo;
                params.forGssha =
                    askYesNo && askYesNo("Are you creating a grid to use in GSSHA?", false);
            }
            if (force)
                params.forGssha = true;
        }
        SetParamsExtents(params, min, max);
    }
    params.xSizeMode = params.ySizeMode = params.forGssha ? 1 : 0;
}

bool fdGetDataExtents(Pt3d &min, Pt3d &max, std::vector<fpolyrec *> &polygons) {
    polygons.clear();
    seGetSelectedPolygons(polygons, feGetActiveCoverage());
    if (!polygons.empty()) {
        min = Pt3d(DBL_MAX, DBL_MAX, DBL_MAX);
        max = Pt3d(-DBL_MAX, -DBL_MAX, -DBL_MAX);
        for (const fpolyrec *polygon : polygons) {
            Pt3d low = min;
            Pt3d high = max;
            if (polygon->GetExtents(low, high)) {
                min = Pt3d(std::min(min.x, low.x), std::min(min.y, low.y), std::min(min.z, low.z));
                max =
                    Pt3d(std::max(max.x, high.x), std::max(max.y, high.y), std::max(max.z, high.z));
            }
        }
        return true;
    }
    if (const fdgridrecord *grid = fdCurrentGrid) {
        min = Pt3d(grid->xmin, grid->ymin, grid->zmin);
        max = Pt3d(grid->xmax, grid->ymax, grid->zmax);
        return true;
    }
    min = Pt3d(0, 0, 0);
    max = Pt3d(100, 100, 40);
    return false;
}

int fdGetCellSizeForCount(const fpolyrec *polygon, int count, double &size) {
    Pt3d min;
    Pt3d max;
    ExtentsForSizing(polygon, min, max);
    size = (max.x - min.x) / count;
    return static_cast<int>((max.y - min.y) / size);
}

void fdGetCellCountsForSize(const fpolyrec *polygon, double size, int &countX, int &countY) {
    countX = countY = 10;
    Pt3d min;
    Pt3d max;
    ExtentsForSizing(polygon, min, max);
    countX = static_cast<int>((max.x - min.x) / size);
    countY = static_cast<int>((max.y - min.y) / size);
}

bool fdiCheckBias(const char *dimension, double begin, double end, double bias, double base,
                  double limit) {
    const double length = std::abs(end - begin);
    bool valid = true;
    auto refuse = [&valid, dimension](const char *format) {
        std::string text;
        StringPrintf(text, format, PrintfArg(dimension));
        ShowGridParamsError(text);
        valid = false;
    };
    // Sizes of zero or less would never fill the length.
    if (!(base > 0))
        refuse("The base cell size in the %s-dimension must be greater than zero.");
    if (bias >= 1.0) {
        if (base > length / 2)
            refuse("For a bias in the %s-dimension of 1.0 or greater, the base cell size must be "
                   "smaller than half the overall length.");
        if (base > limit)
            refuse("For a bias in the %s-dimension of 1.0 or greater, the base cell size must be "
                   "smaller than the limit cell size.");
    } else {
        if (base > length)
            refuse("For a bias in the %s-dimension less than 1.0, the base cell size must be "
                   "smaller than the overall length.");
        if (limit > base)
            refuse("For a bias in the %s-dimension less than 1.0, the base cell size must be "
                   "larger than the limit cell size.");
        if (!(limit > 0))
            refuse("For a bias in the %s-dimension less than 1.0, the limit cell size must be "
                   "greater than zero.");
    }
    return valid;
}

bool fdValidateGridParams(fdgridparams &params) {
    bool valid = true;
    if (params.xBegin - params.xEnd > 1e-6) {
        ShowGridParamsError("The beginning X-value should be less than the end X-value.");
        valid = false;
    }
    if (!params.forGssha) {
        if (params.yBegin - params.yEnd > 1e-6) {
            ShowGridParamsError("The beginning Y-value should be less than the end Y-value.");
            valid = false;
        }
        if (params.xSizeMode == 1 && !fdiCheckBias("X", params.xBegin, params.xEnd, params.biasX,
                                                   params.baseSizeX, params.limitSizeX))
            valid = false;
        if (params.ySizeMode == 1 && !fdiCheckBias("Y", params.yBegin, params.yEnd, params.biasY,
                                                   params.baseSizeY, params.limitSizeY))
            valid = false;
    } else if (zyl::LaCurrentHorizUnits() != kMetersUnitCode) {
        ShowGridParamsError(
            "When creating a 2D grid for use in GSSHA, your model data must be converted to a "
            "metric projection since GSSHA only handles metric input data.");
        valid = false;
    }
    if (!valid || !params.forGssha)
        return valid;
    int count = params.numCellsX;
    if (params.xSizeMode == 1) {
        params.ySizeMode = 1;
        count = static_cast<int>((params.xEnd - params.xBegin) / params.baseSizeX - 1e-6) + 1;
        params.xEnd = params.xBegin + count * params.baseSizeX;
        params.limitSizeX = params.baseSizeX;
    } else {
        params.ySizeMode = 0;
    }
    const double size = (params.xEnd - params.xBegin) / count;
    params.numCellsY = static_cast<int>((params.yEnd - params.yBegin) / size - 1e-6) + 1;
    params.yEnd = params.yBegin + params.numCellsY * size;
    params.baseSizeY = size;
    params.limitSizeY = size + 1;
    params.biasX = params.biasY = 1.0;
    return valid;
}

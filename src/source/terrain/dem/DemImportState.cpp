#include "source/terrain/dem/DemImportState.h"

#include "Shared1/latlon/ECoordinateSystemOld.h"
#include "shared/general/gnProgressScope.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/DtedTable.h"

#include <algorithm>

demheaderrec::demheaderrec() : coordSys(std::make_shared<zyl::ECoordinateSystemOld>()) {}

std::vector<demheaderrec> &dmImportRasters() {
    static std::vector<demheaderrec> rasters;
    return rasters;
}

dmImportWindowRec &dmImportWindow() {
    static dmImportWindowRec window;
    return window;
}

dmImportWindowRec dmiUnionOfRasters() {
    const auto &rasters = dmImportRasters();
    if (rasters.empty())
        return {1, 0, 1, 0};
    dmImportWindowRec window{rasters[0].yMax, rasters[0].yMin, rasters[0].xMax, rasters[0].xMin};
    for (const demheaderrec &raster : rasters) {
        window.west = std::min(window.west, raster.xMin);
        window.south = std::min(window.south, raster.yMin);
        window.east = std::max(window.east, raster.xMax);
        window.north = std::max(window.north, raster.yMax);
    }
    return window;
}

std::int32_t &dmDisplayStep() {
    static std::int32_t step = 1;
    return step;
}

void dmDeleteAllDemData() {
    gnProgressScope busy;
    busy.Start();
    zyl::dem::DeleteAllDems();
    dmImportRasters().clear();
    dmDtedTable().clear();
}

#include "source/terrain/dem/EDemIo.h"

#include "Shared1/filesystem/PathParts.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnProgressScope.h"
#include "shared/general/gnSetProgress.h"
#include "source/terrain/dem/DemCellReaders.h"
#include "source/terrain/dem/DemDted.h"
#include "source/terrain/dem/DemFiles.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/DemSdts.h"
#include "source/terrain/dem/demrecord.h"

#include <cmath>
#include <new>

namespace {

// The counts of the new DEM; false when they are not usable.
bool NewDemCounts(std::int32_t a_kind, std::int32_t a_thinning, const dmImportWindowRec &a_window,
                  const demheaderrec &a_first, std::int32_t &a_numCols, std::int32_t &a_numRows) {
    const bool dted = a_kind == kDemImportDted;
    const double offset = dted ? 0.01 : 1.01;
    const double cols =
        std::fabs(a_window.east - a_window.west) / std::fabs(a_thinning * a_first.dx) + offset;
    const double rows =
        std::fabs(a_window.north - a_window.south) / std::fabs(a_thinning * a_first.dy) + offset;
    if (!(cols >= 1 && rows >= 1 && cols * rows <= double(kDemMaxCells)))
        return false;
    std::int64_t counts[2] = {static_cast<std::int64_t>(cols), static_cast<std::int64_t>(rows)};
    if (dted) {
        const std::int32_t multiple = dmiDtedLevelMultiple(dmDtedTable().front().headerBlock[143]);
        for (std::int64_t &count : counts)
            while (count % multiple != 0)
                count += count % multiple > multiple / 2 ? 1 : -1;
        if (counts[0] <= 0 || counts[1] <= 0 || counts[0] * counts[1] > kDemMaxCells)
            return false;
    }
    a_numCols = static_cast<std::int32_t>(counts[0]);
    a_numRows = static_cast<std::int32_t>(counts[1]);
    return true;
}

std::string NewDemName(const std::vector<demheaderrec> &a_rasters) {
    std::string name;
    for (const demheaderrec &raster : a_rasters) {
        if (!name.empty())
            name += ", ";
        name += zyl_filesystem::BasenameFromPath(raster.filePath);
    }
    return name;
}

// Opens the file that holds a raster's cells; empty after the warning.
DemFile OpenCellFile(std::int32_t a_kind, const demheaderrec &a_raster) {
    DemFile file;
    if (a_kind == kDemImportGridFloat) {
        file = dmiOpenFile(dmiReplaceExtension(a_raster.filePath, ""), "rb");
        if (!file)
            file = dmiOpenFile(dmiReplaceExtension(a_raster.filePath, ".flt"), "rb");
    } else if (a_kind == kDemImportBil) {
        file = dmiOpenFile(dmiReplaceExtension(a_raster.filePath, ".bil"), "rb");
    } else {
        file = dmiOpenFile(a_raster.filePath, "rb");
    }
    if (!file)
        dmiShowMessage(gnMessageWarning, "Could not open raster!");
    return file;
}

// Skips the A record of a native USGS DEM.
void SkipUsgsARecord(std::FILE *a_file) {
    int c = 0;
    for (int i = 0; i < 1024 && (c = std::fgetc(a_file)) != EOF && c != '\n'; ++i)
        ;
}

void CloseDtedTable() { dmDtedTable().clear(); }

} // namespace

int EDemIo::ReadDemData(std::int32_t a_thinning, std::int32_t a_elevationUnit,
                        std::int32_t a_kind) {
    const std::vector<demheaderrec> &rasters = dmImportRasters();
    if (rasters.empty())
        return 0;
    gnProgressScope busy;
    busy.Start();
    const std::int32_t n = std::max(1, a_thinning);
    dmImportWindowRec window = dmImportWindow();
    const demheaderrec &first = rasters.front();
    std::int32_t numCols = 0, numRows = 0;
    std::shared_ptr<zyl::dem::demrecord> dem;
    try {
        if (NewDemCounts(a_kind, n, window, first, numCols, numRows))
            dem = std::make_shared<zyl::dem::demrecord>(numRows, numCols, window.east, window.west,
                                                        window.north, window.south, 0, 0,
                                                        NewDemName(rasters), false);
    } catch (const std::bad_alloc &) {
    }
    if (!dem) {
        dmiShowMessage(gnMessageError, "Unable to allocate sufficient memory for the raster.");
        if (a_kind == kDemImportDted)
            CloseDtedTable();
        return 0;
    }
    DemCellTarget target{*dem, window, n, a_elevationUnit, rasters.back().dx, rasters.back().dy};
    bool ok = true;
    for (std::size_t j = 0; j < rasters.size() && ok; ++j) {
        const demheaderrec &raster = rasters[j];
        DemFile file;
        if (a_kind != kDemImportDted && a_kind != kDemImportSdts) {
            file = OpenCellFile(a_kind, raster);
            if (!file) {
                ok = false;
                break;
            }
        }
        if (a_kind == kDemImportUsgsNative)
            SkipUsgsARecord(file.get());
        const std::string text = "Importing " + zyl_filesystem::FilenameFromPath(raster.filePath);
        gnSetProgress(0, text.c_str(), GN_PROGRESS_BEGIN, false);
        switch (a_kind) {
        case kDemImportDted:
            ok = dmiReadDtedCells(j, raster, target);
            break;
        case kDemImportUsgsNative:
            ok = dmiReadUsgsCells(file.get(), raster, target);
            break;
        case kDemImportSdts:
            ok = sdtsReadDem(*dem, raster.filePath, a_elevationUnit, n) != 0;
            break;
        default:
            ok = dmiReadGridCells(file.get(), a_kind, raster, target);
            break;
        }
        gnSetProgress(1, nullptr, GN_PROGRESS_END, false);
    }
    double spacingX = std::fabs(n * first.dx), spacingY = std::fabs(n * first.dy);
    if (a_kind == kDemImportUsgsNative && first.groundUnitsCode == 3) {
        for (double *edge : {&window.north, &window.south, &window.east, &window.west})
            *edge /= 3600;
        spacingX = (window.east - window.west) / numCols;
        spacingY = (window.north - window.south) / numRows;
    }
    if (a_kind == kDemImportDted)
        CloseDtedTable();
    if (!ok)
        return 0;
    dem->SetDx(spacingX);
    dem->SetDy(spacingY);
    dem->SetYMin(window.south);
    dem->SetYMax(window.north);
    dem->SetXMax(window.east);
    dem->SetXMin(window.west);
    zyl::dem::SetActiveDem(zyl::dem::AddDem(dem, true));
    return 1;
}

#include "source/terrain/dem/DemCellReaders.h"

#include "shared/general/gnSetProgress.h"
#include "source/terrain/dem/DemDted.h"
#include "source/terrain/dem/demrecord.h"

#include <cmath>

namespace {

// Moves a count to the nearest multiple of a DTED line's post count.
std::int64_t ToDtedMultiple(std::int64_t a_count, std::int32_t a_multiple) {
    while (a_count % a_multiple != 0) {
        if (a_count % a_multiple > a_multiple / 2)
            ++a_count;
        else
            --a_count;
    }
    return a_count;
}

} // namespace

bool dmiReadDtedCells(std::size_t a_position, const demheaderrec &a_raster,
                      DemCellTarget &a_target) {
    dmDtedEntry &entry = dmDtedTable().at(a_position);
    const std::int32_t multiple = dmiDtedLevelMultiple(dmDtedTable().front().headerBlock[143]);
    std::int64_t c0 = 0, r0 = 0;
    if (!dmiRasterOffset((a_raster.xMin - a_target.window.west) / a_raster.dx, c0) ||
        !dmiRasterOffset((a_raster.yMin - a_target.window.south) / a_raster.dy, r0))
        return false;
    c0 = ToDtedMultiple(c0, multiple);
    r0 = ToDtedMultiple(r0, multiple);
    const std::int64_t n = a_target.thinning;
    zyl::dem::demrecord &dem = a_target.dem;
    for (std::int32_t i = 0; i < a_raster.numCols; ++i) {
        gnSetProgress(double(i) / a_raster.numProfiles, nullptr, GN_PROGRESS_UPDATE, false);
        // A record that cannot be read would leave a stale column behind.
        if (!dmiReadDTEDRecord(entry, i))
            return false;
        const std::int64_t c = c0 + i;
        if (c % n != 0 || c < 0 || c / n >= dem.NumCols())
            continue;
        for (std::int32_t k = 0; k < a_raster.numRows; ++k) {
            const std::int64_t r = r0 + k;
            if (r % n != 0 || r < 0 || r / n >= dem.NumRows())
                continue;
            if (const auto elevation = dmiDtedElevation(entry, k))
                dem.cells[static_cast<std::int32_t>(c / n)][static_cast<std::int32_t>(r / n)]
                    .SetElevation(*elevation);
        }
    }
    return true;
}

// A DEM raster import: the first byte picks the import kind and the second
// the thinning factor; the rest is the raster file. GridFloat and BIL take
// their ".hdr" text up to the first NUL byte and their cells after it. The
// headers are read, then the cells into a new DEM over all rasters.
#include "FuzzTarget.h"

#include "source/terrain/dem/DemImportState.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/EDemIo.h"
#include "source/terrain/dem/demrecord.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 2)
        return 0;
    static const std::int32_t kinds[] = {kDemImportArcAscii, kDemImportGrass,     kDemImportDted,
                                         kDemImportUsgs,     kDemImportGridFloat, kDemImportBil};
    const std::int32_t kind = kinds[data[0] % std::size(kinds)];
    const std::int32_t thinning = 1 + data[1] % 3;
    const std::string_view body = yvd_fuzz::Text(data + 2, size - 2);
    std::string name = "raster.asc";
    if (kind == kDemImportGridFloat || kind == kDemImportBil) {
        const std::size_t split = std::min(body.find('\0'), body.size());
        const std::string_view header = body.substr(0, split);
        const std::string_view cells = body.substr(std::min(split + 1, body.size()));
        yvd_fuzz::WriteScratchFile("raster.hdr", reinterpret_cast<const uint8_t *>(header.data()),
                                   header.size());
        name = kind == kDemImportBil ? "raster.hdr" : "raster.flt";
        yvd_fuzz::WriteScratchFile(kind == kDemImportBil ? "raster.bil" : "raster.flt",
                                   reinterpret_cast<const uint8_t *>(cells.data()), cells.size());
    } else {
        yvd_fuzz::WriteScratchFile(name, data + 2, size - 2);
    }
    std::vector<std::string> names{name};
    std::int32_t resolved = -1;
    if (EDemIo::ReadDemHeaders(kind, yvd_fuzz::Scratch(), names, resolved) == 1) {
        dmImportWindow() = dmiUnionOfRasters();
        const std::int32_t dataKind = kind == kDemImportUsgs ? resolved : kind;
        if (EDemIo::ReadDemData(thinning, 0, dataKind) == 1) {
            const auto dem = zyl::dem::GetActiveDem();
            if (!dem || std::int64_t{dem->NumCols()} * dem->NumRows() > kDemMaxCells)
                yvd_fuzz::Fail("ReadDemData: no DEM, or one beyond the cap");
        }
    }
    dmDeleteAllDemData();
    return 0;
}

// A projection file's text (WKT, with or without the program's vertical
// part): loaded through GM_LoadProjectionText and as a data file's ".prj"
// companion through the projection-file reader, which describes what it
// read; the loaded system is written back and a point converted through it.
#include "FuzzTarget.h"
#include "ProjectionUse.h"

#include "Shared1/latlon/GisSdk.h"
#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaProjectionFiles.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    yvd_fuzz::SilenceProjectionMessages();
    const std::string text(yvd_fuzz::Text(data, size));
    GmProjection record;
    const bool loaded = GM_LoadProjectionText(text, &record) == 0;
    zyl::LaHorizontalPartOfPrj(text);
    {
        std::istringstream in(text);
        int32_t datum = 0;
        int16_t units = 0;
        iReadVerticalProjection(in, datum, units);
    }

    const std::string path = yvd_fuzz::WriteScratchFile("data.prj", data, size);
    zyl::LaPrjIsLocal(path);
    zyl::LaCoordinateSystem system;
    if (system.ReadProjectionFile(yvd_fuzz::Scratch() + "data.dat")) {
        system.ProjectionDescription(true);
        system.DescriptionText();
        system.ProjectionString();
        system.LatLonString(500000, 4000000);
    }
    // Last, being the slowest: PROJ finds the conversions in its database.
    if (loaded)
        yvd_fuzz::UseProjection(record);
    return 0;
}

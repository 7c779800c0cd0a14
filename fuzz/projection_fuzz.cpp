// A projection file's text (WKT, with or without the program's vertical
// part): loaded through GM_LoadProjectionText and as a data file's ".prj"
// companion through the projection-file reader; a loaded system is written
// back and a point converted to geographic WGS 84 and back.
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
    if (GM_LoadProjectionText(text, &record) == 0)
        yvd_fuzz::UseProjection(record);
    zyl::LaHorizontalPartOfPrj(text);
    {
        std::istringstream in(text);
        int32_t datum = 0;
        int16_t units = 0;
        iReadVerticalProjection(in, datum, units);
    }

    const std::string path = yvd_fuzz::WriteScratchFile("data.prj", data, size);
    GmProjection fromFile;
    if (GM_LoadProjectionFile(path.c_str(), &fromFile) == 0)
        yvd_fuzz::UseProjection(fromFile);
    zyl::LaPrjIsLocal(path);
    zyl::LaCoordinateSystem system;
    if (system.ReadProjectionFile(yvd_fuzz::Scratch() + "data.dat")) {
        system.ProjectionDescription(true);
        system.DescriptionText();
        system.ProjectionString();
        system.LatLonString(500000, 4000000);
        GmProjection read;
        system.GetProjection(read);
        yvd_fuzz::UseProjection(read);
    }
    return 0;
}

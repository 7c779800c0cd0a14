// A settings-file text whose "[Coords]" section names the display system:
// read through the settings reader of the coordinate system, which makes
// it current; it is then described, a point converted through it, and it
// is written back to the store and read once more.
#include "FuzzTarget.h"
#include "ProjectionUse.h"

#include "Shared1/latlon/LaCoordSysSettings.h"
#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/settings/SettingsFile.h"

namespace {

void UseCurrent() {
    const zyl::LaCoordinateSystem &current = zyl::LaLatlon::CurrentCoordSys();
    current.DescriptionText();
    current.ProjectionString();
    GmProjection record;
    current.GetProjection(record);
    yvd_fuzz::UseProjection(record);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    yvd_fuzz::SilenceProjectionMessages();
    const std::string path = yvd_fuzz::WriteScratchFile("YVD101.INI", data, size);
    stClearModules(false);
    if (!stLoadFile(path))
        return 0;
    zyl::LaCoordSysSettings(false);
    UseCurrent();
    zyl::LaCoordSysSettings(true);
    zyl::LaCoordSysSettings(false);
    UseCurrent();
    stClearModules(false);
    return 0;
}

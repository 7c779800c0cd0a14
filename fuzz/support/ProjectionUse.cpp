#include "ProjectionUse.h"

#include "Shared1/latlon/GisSdk.h"

namespace yvd_fuzz {

void SilenceProjectionMessages() {
    GM_SetMessageCallback([](const char *) {});
}

void UseProjection(const GmProjection &record) {
    char text[8192];
    GM_SaveProjectionToString(&record, text, sizeof text, 0);
    static const GmProjection geographic = GmMakeProjection(GM_PRJ_GEO, GM_DATUM_WGS_84, 4);
    double x = 0, y = 0;
    GM_ProjectPoint(-111.7, 40.2, &x, &y, &geographic, &record);
    GM_ProjectPoint(x, y, &x, &y, &record, &geographic);
}

} // namespace yvd_fuzz

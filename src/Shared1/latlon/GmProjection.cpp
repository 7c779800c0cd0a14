#include "Shared1/latlon/GmProjection.h"

double GmAttrValue(const GmProjection &a_proj, int16_t a_attr, double a_fallback) {
    for (uint32_t i = 0; i < a_proj.mNumAttrs && i < GM_MAX_PROJ_ATTR; ++i)
        if (a_proj.mAttrList[i].mAttr == a_attr)
            return a_proj.mAttrList[i].mValue;
    return a_fallback;
}

GmProjection LaGeographicWgs84Record() {
    GmProjection record;
    record.mProjSys = GM_PRJ_GEO;
    record.mDatum = GM_DATUM_WGS_84;
    record.mUnit = GM_PRJ_UNIT_ARC_DEGREES;
    return record;
}

GmProjection LaEmptyRecord() { return GmProjection{}; }

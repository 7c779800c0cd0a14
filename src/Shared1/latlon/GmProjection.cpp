#include "Shared1/latlon/GmProjection.h"

double GmAttrValue(const GmProjection &a_proj, int16_t a_attr, double a_fallback) {
    for (uint32_t i = 0; i < a_proj.mNumAttrs && i < GM_MAX_PROJ_ATTR; ++i)
        if (a_proj.mAttrList[i].mAttr == a_attr)
            return a_proj.mAttrList[i].mValue;
    return a_fallback;
}

GmProjection GmMakeProjection(int16_t a_projSys, int16_t a_datum, int16_t a_unit,
                              std::initializer_list<GmProjAttrValue> a_attrs) {
    GmProjection record;
    record.mProjSys = a_projSys;
    record.mDatum = a_datum;
    record.mUnit = a_unit;
    for (const GmProjAttrValue &attr : a_attrs)
        if (record.mNumAttrs < GM_MAX_PROJ_ATTR)
            record.mAttrList[record.mNumAttrs++] = attr;
    return record;
}

GmProjection LaGeographicWgs84Record() {
    return GmMakeProjection(GM_PRJ_GEO, GM_DATUM_WGS_84, GM_PRJ_UNIT_ARC_DEGREES);
}

GmProjection LaEmptyRecord() { return GmProjection{}; }

#pragma once

#include "Shared1/latlon/LaCoordinateSystem.h"

#include <initializer_list>

namespace yvd_test {

// A coded projection record with the given attributes, as tests write them.
inline GmProjection Record(int16_t projSys, int16_t datum, int16_t unit,
                           std::initializer_list<GmProjAttrValue> attrs = {}) {
    GmProjection record;
    record.mProjSys = projSys;
    record.mDatum = datum;
    record.mUnit = unit;
    for (const GmProjAttrValue &attr : attrs)
        record.mAttrList[record.mNumAttrs++] = attr;
    return record;
}

// A coordinate system holding the record.
inline zyl::LaCoordinateSystem Global(const GmProjection &record) {
    zyl::LaCoordinateSystem system;
    system.SetProjection(record);
    return system;
}

} // namespace yvd_test

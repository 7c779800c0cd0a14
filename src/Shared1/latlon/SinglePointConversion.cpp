#include "Shared1/latlon/SinglePointConversion.h"

#include "Shared1/latlon/GisSdk.h"
#include "Shared1/latlon/LaGridFiles.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaUnits.h"

namespace zyl {

namespace {

// The side's record; a side that is no global projection names none, even
// when it keeps the record of a projection it had before.
GmProjection SinglePointRecord(const LaCoordinateSystem &a_system) {
    GmProjection record;
    a_system.GetProjection(record);
    if (!a_system.IsGlobalProjection())
        record.mProjSys = GM_PRJ_NONE;
    return record;
}

bool SinglePointSameProjection(const GmProjection &a_from, const GmProjection &a_to) {
    if (a_from.mProjSys != a_to.mProjSys || a_from.mDatum != a_to.mDatum ||
        a_from.mUnit != a_to.mUnit)
        return false;
    for (uint32_t i = 0; i < a_from.mNumAttrs && i < GM_MAX_PROJ_ATTR; ++i)
        if (a_from.mAttrList[i].mValue != a_to.mAttrList[i].mValue)
            return false;
    return true;
}

double SinglePointUnitFactor(int16_t a_from, int16_t a_to) {
    double factor = 1;
    if (a_from != a_to)
        LaUntfz(a_from, a_to, &factor);
    return factor;
}

// z of the typed point in the target's vertical units with the datum shift
// at its longitude and latitude; false when no grid covers it.
bool SinglePointShiftedZ(const Pt3d &a_point, const GmProjection &a_fromRecord,
                         const LaCoordinateSystem &a_from, const LaCoordinateSystem &a_to,
                         double &a_z) {
    const int16_t datum =
        a_fromRecord.mProjSys == GM_PRJ_GEO ? a_fromRecord.mDatum : GM_DATUM_NAD83;
    const GmProjection geographic = GmMakeProjection(GM_PRJ_GEO, datum, GM_PRJ_UNIT_ARC_DEGREES);
    Pt3d located = a_point;
    double longitude = 0, latitude = 0;
    if (GM_ProjectPoint(a_point.x, a_point.y, &longitude, &latitude, &a_fromRecord, &geographic) ==
        0) {
        located.x = longitude;
        located.y = latitude;
    }
    if (!LaGetLatlon().GridFiles().ConvertVerticalDatum(located, a_from.VertUnits(),
                                                        a_from.VertDatum(), a_to.VertUnits()))
        return false;
    a_z = located.z;
    return true;
}

} // namespace

LaSinglePointConversion LaConvertSinglePoint(const Pt3d &a_point, const LaCoordinateSystem &a_from,
                                             const LaCoordinateSystem &a_to) {
    using Status = LaSinglePointConversion::Status;
    LaSinglePointConversion result;
    result.point = a_point;
    const GmProjection from = SinglePointRecord(a_from);
    const GmProjection to = SinglePointRecord(a_to);
    if ((from.mProjSys == GM_PRJ_NONE) != (to.mProjSys == GM_PRJ_NONE)) {
        result.horizontal = Status::refused;
        return result;
    }
    const bool projectionNeeded =
        from.mProjSys != GM_PRJ_NONE && !SinglePointSameProjection(from, to);

    const int32_t fromDatum = a_from.VertDatum();
    const int32_t toDatum = a_to.VertDatum();
    const bool shiftNeeded =
        fromDatum != toDatum && fromDatum != LAVERT_NOVERT && toDatum != LAVERT_NOVERT;
    if (fromDatum != toDatum && !shiftNeeded)
        result.vertical = Status::refused;

    if (projectionNeeded) {
        double x = 0, y = 0;
        if (GM_ProjectPoint(a_point.x, a_point.y, &x, &y, &from, &to) != 0) {
            result.horizontal = Status::failed;
            result.vertical = Status::failed;
            return result;
        }
        result.point.x = x;
        result.point.y = y;
    } else if (!shiftNeeded) {
        const double factor = SinglePointUnitFactor(from.mUnit, to.mUnit);
        result.point.x *= factor;
        result.point.y *= factor;
    }
    if (shiftNeeded) {
        if (!SinglePointShiftedZ(a_point, from, a_from, a_to, result.point.z))
            result.vertical = Status::failed;
    } else {
        result.point.z *= SinglePointUnitFactor(a_from.VertUnits(), a_to.VertUnits());
    }
    return result;
}

} // namespace zyl

#include "Shared1/latlon/ECoordinateSystemOld.h"

#include "Shared1/latlon/LaCoordSysText.h"
#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaUnits.h"
#include "shared/general/gen_messages.h"

#include <iterator>

namespace zyl {

namespace {

struct Ellipsoid {
    double a, b;
    int16_t datum;
    bool unsupported;
};

// Index 10 shares the lack of a datum with its neighbours and warns too.
const Ellipsoid kEllipsoids[] = {
    {6377563.396, 6356256.91, 17, false},      {6377340.189, 6356034.448, 62, false},
    {6378160.0, 6356774.719, 3, false},        {6377397.155, 6356078.96284, 112, false},
    {6377483.865, 6356165.382966, 135, false}, {6378206.4, 6356583.8, 32, false},
    {6378249.145, 6356514.86955, 0, false},    {6377276.3452, 6356075.4133, 84, false},
    {6377301.243, 6356100.228368, 122, true},  {6377295.664, 6356094.667915, -4, true},
    {6377304.063, 6356103.038993, -4, true},   {6377309.613, 6356108.570542, 122, false},
    {6377298.556, 6356097.571445, 77, false},  {6377304.063, 6356103.039, 77, false},
    {6378155.0, 6356773.32048, -4, true},      {6378137.0, 6356752.31414, 108, false},
    {6378388.0, 6356911.946128, 137, false},   {6378200.0, 6356818.169, 29, false},
    {6378270.0, 6356794.343479, -4, true},     {6378160.0, 6356774.504086, 120, false},
    {6378388.0, 6356911.94613, 81, false},     {6378388.0, 6356911.94613, 80, false},
    {6378157.5, 6356772.2, 8, false},          {6378245.0, 6356863.0188, 53, false},
    {6378166.0, 6356784.283666, -4, true},     {6378150.0, 6356768.337303, -4, true},
    {6378155.0, 6356773.3205, -4, true},       {6378160.0, 6356774.719, 30, false},
    {6378165.0, 6356783.287, -4, true},        {6378145.0, 6356759.769356, -4, true},
    {6378135.0, 6356750.519915, 22, false},    {6378137.0, 6356752.314245, 23, false},
};

void WarnUnsupportedEllipsoid(bool a_matchedAxes) {
    const auto &show = gnGetMessageHooks().showMessage;
    if (!show)
        return;
    show(2, a_matchedAxes ? "GlobalMapper doesn't support              the ellipsoid or no "
                            "built-in datum exists using              the ellipsoid"
                          : "GlobalMapper doesn't support the            ellipsoid or no built-in "
                            "datum exists using the ellipsoid");
}

int16_t DatumOfEllipsoidRecord(const ECoordinateSystemOld &a_old) {
    const int count = static_cast<int>(std::size(kEllipsoids));
    if (a_old.m_ellipsoid != 32) {
        if (a_old.m_ellipsoid >= 0 && a_old.m_ellipsoid < count &&
            kEllipsoids[a_old.m_ellipsoid].unsupported)
            WarnUnsupportedEllipsoid(false);
        return LaDatumOfEllipsoid(a_old.m_ellipsoid);
    }
    for (int i = 0; i < count; ++i)
        if (kEllipsoids[i].a == a_old.m_majorAxis && kEllipsoids[i].b == a_old.m_minorAxis) {
            if (kEllipsoids[i].unsupported)
                WarnUnsupportedEllipsoid(true);
            return kEllipsoids[i].datum;
        }
    if (a_old.m_majorAxis == 6378135 && a_old.m_minorAxis == 6356750.305)
        return 121;
    if (a_old.m_majorAxis == 6378137 && a_old.m_minorAxis == 6378137)
        return 133;
    return GM_DATUM_WGS_84;
}

} // namespace

int16_t LaDatumOfEllipsoid(int a_index) {
    if (a_index < 0 || a_index >= static_cast<int>(std::size(kEllipsoids)))
        return 0;
    return kEllipsoids[a_index].datum;
}

int16_t LaDatumOfHpgnRegion(int a_index) {
    if (a_index < 0 || a_index > 34)
        return -1;
    if (a_index <= 1)
        return static_cast<int16_t>(4097 + a_index);
    if (a_index <= 7)
        return static_cast<int16_t>(4098 + a_index);
    if (a_index == 8)
        return 4118;
    if (a_index == 9)
        return 4119;
    if (a_index <= 15)
        return static_cast<int16_t>(4099 + a_index);
    const int16_t fixed[] = {4116, 4120, 4122, 4124};
    if (a_index <= 19)
        return fixed[a_index - 16];
    return static_cast<int16_t>(4105 + a_index);
}

bool ECoordinateSystemOld::IsUtm() const { return m_kind >= 5 && m_kind <= 8; }

bool ECoordinateSystemOld::IsStatePlane() const { return m_kind >= 9 && m_kind <= 11; }

void ECoordinateSystemOld::SetZoneByIndex(int a_index) {
    if (m_kind != 9 && m_kind != 10)
        return;
    LaCoordSysText &text = LaCoordSysText::Instance(*this);
    const auto &zones = m_kind == 9 ? text.Nad27Zones() : text.Nad83Zones();
    if (a_index < 0 || a_index >= static_cast<int>(zones.size()))
        return;
    m_zone = std::next(zones.begin(), a_index)->first;
}

LaCoordinateSystem ECoordinateSystemOld::ToCoordinateSystem() const {
    LaCoordinateSystem system;
    GmProjection record;
    record.mUnit = LaSdkUnitOfOld(m_horizUnits);
    auto add = [&record](int16_t a_attr, double a_value) {
        record.mAttrList[record.mNumAttrs++] = {a_attr, a_value};
    };
    switch (m_kind) {
    case 0:
        system.SetLocal(LaGlobalUnitCode(record.mUnit));
        break;
    case 1:
    case 5:
        record.mProjSys = m_kind == 1 ? GM_PRJ_GEO : GM_PRJ_UTM;
        if (m_kind == 5 && m_zone != 0)
            add(GM_ATTR_ZONE, m_zone);
        record.mDatum = DatumOfEllipsoidRecord(*this);
        break;
    case 2:
    case 3:
        record.mProjSys = GM_PRJ_GEO;
        record.mDatum = m_kind == 2 ? GM_DATUM_NAD27 : GM_DATUM_NAD83;
        break;
    case 6:
    case 7:
        record.mProjSys = GM_PRJ_UTM;
        record.mDatum = m_kind == 6 ? GM_DATUM_NAD27 : GM_DATUM_NAD83;
        add(GM_ATTR_ZONE, m_zone);
        break;
    case 8:
        record.mProjSys = GM_PRJ_UTM;
        record.mDatum = LaDatumOfHpgnRegion(m_hpgnRegion);
        add(GM_ATTR_ZONE, 101);
        break;
    case 11:
        record.mProjSys = GM_PRJ_STATE_PLANE;
        record.mDatum = LaDatumOfHpgnRegion(m_hpgnRegion);
        add(GM_ATTR_ZONE, 1);
        add(GM_ATTR_STATE_PLANE, 1);
        break;
    case 9:
    case 10:
        record.mProjSys = GM_PRJ_STATE_PLANE;
        record.mDatum = m_kind == 9 ? GM_DATUM_NAD27 : GM_DATUM_NAD83;
        add(GM_ATTR_ZONE, m_zone);
        add(GM_ATTR_STATE_PLANE, 1);
        break;
    case 12:
        record.mProjSys = GM_PRJ_GEO;
        record.mDatum = 126;
        break;
    default:
        break;
    }
    if (m_vertDatum >= 0 && m_vertDatum <= 2)
        system.SetVertDatum(m_vertDatum);
    const int16_t vertUnits[] = {GM_PRJ_UNIT_US_FEET, LA_UNIT_INTL_FEET, GM_PRJ_UNIT_METERS};
    if (m_vertUnits >= 0 && m_vertUnits <= 2)
        system.SetVertUnits(vertUnits[m_vertUnits]);
    if (record.mProjSys != GM_PRJ_NONE)
        system.SetProjection(record);
    return system;
}

} // namespace zyl

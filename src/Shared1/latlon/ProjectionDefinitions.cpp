#include "Shared1/latlon/ProjectionDefinitions.h"

#include "Shared1/latlon/ProjectionMethods.h"
#include "Shared1/latlon/WktRegistry.h"

#include <proj_experimental.h>

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace zyl::latlon {

namespace {

constexpr int kFirstHarnDatum = 4097;
constexpr int kLastHarnDatum = 4139;

PjPtr Own(PJ *a_pj) { return PjPtr(a_pj); }

PjPtr FromDatabase(PJ_CONTEXT *a_ctx, const char *a_auth, const std::string &a_code) {
    return Own(
        proj_create_from_database(a_ctx, a_auth, a_code.c_str(), PJ_CATEGORY_CRS, 0, nullptr));
}

PjPtr CartesianCs(PJ_CONTEXT *a_ctx, int16_t a_unit) {
    const LinearUnitDefinition *unit = FindLinearUnit(a_unit);
    if (!unit)
        return nullptr;
    return Own(proj_create_cartesian_2D_cs(a_ctx, PJ_CART2D_EASTING_NORTHING, unit->projName,
                                           unit->toMeters));
}

const char *UnitSuffix(int16_t a_unit) {
    switch (a_unit) {
    case GM_PRJ_UNIT_US_FEET:
        return "_Feet";
    case 5:
        return "_Feet_Intl";
    default:
        return "";
    }
}

PjPtr ProjectedCrs(PJ_CONTEXT *a_ctx, const std::string &a_name, const PJ *a_geographic,
                   const PJ *a_conversion, int16_t a_unit) {
    PjPtr cs = CartesianCs(a_ctx, a_unit);
    if (!a_geographic || !a_conversion || !cs)
        return nullptr;
    return Own(
        proj_create_projected_crs(a_ctx, a_name.c_str(), a_geographic, a_conversion, cs.get()));
}

// A stored number that must be a whole number within [a_low, a_high]; it is
// checked as it is stored, since a cast of one beyond the int range is
// undefined.
std::optional<int> WholeNumberIn(double a_value, int a_low, int a_high) {
    if (!(a_value >= a_low && a_value <= a_high) || a_value != std::trunc(a_value))
        return std::nullopt;
    return static_cast<int>(a_value);
}

PjPtr UtmCrs(PJ_CONTEXT *a_ctx, const GmProjection &a_record) {
    std::optional<int> zoneNumber = WholeNumberIn(GmAttrValue(a_record, GM_ATTR_ZONE, 0), -60, 60);
    if (!zoneNumber || *zoneNumber == 0)
        return nullptr;
    int zone = *zoneNumber;
    PjPtr geographic = GeographicOfDatum(a_ctx, a_record.mDatum);
    PjPtr conversion = Own(proj_create_conversion_utm(a_ctx, std::abs(zone), zone > 0));
    std::string name = "UTM_Zone_" + std::to_string(std::abs(zone)) +
                       (zone > 0 ? "_Northern_Hemisphere" : "_Southern_Hemisphere");
    return ProjectedCrs(a_ctx, name, geographic.get(), conversion.get(), a_record.mUnit);
}

PjPtr StatePlaneCrsOf(PJ_CONTEXT *a_ctx, const GmProjection &a_record) {
    // FIPS codes have four digits.
    std::optional<int> fips = WholeNumberIn(GmAttrValue(a_record, GM_ATTR_ZONE, 0), 0, 9999);
    const StatePlaneCrs *zone = fips ? FindStatePlaneCrs(a_record.mDatum, *fips) : nullptr;
    if (!zone || zone->fips != *fips)
        return nullptr;
    PjPtr defining = FromDatabase(a_ctx, zone->authority, zone->code);
    if (!defining)
        return nullptr;
    PjPtr conversion = Own(proj_crs_get_coordoperation(a_ctx, defining.get()));
    PjPtr geographic = GeographicOfDatum(a_ctx, a_record.mDatum);
    std::string name = zone->esriName;
    if (a_record.mDatum >= kFirstHarnDatum && a_record.mDatum <= kLastHarnDatum)
        name.replace(0, 9, "NAD_1983_HARN_");
    name += UnitSuffix(a_record.mUnit);
    return ProjectedCrs(a_ctx, name, geographic.get(), conversion.get(), a_record.mUnit);
}

// The best EPSG match of a system, or 0.
int IdentifyEpsg(PJ_CONTEXT *a_ctx, const PJ *a_crs, int a_minConfidence) {
    const char *auth = proj_get_id_auth_name(a_crs, 0);
    const char *code = proj_get_id_code(a_crs, 0);
    if (auth && code && std::string_view(auth) == "EPSG")
        return std::atoi(code);
    int *confidence = nullptr;
    PJ_OBJ_LIST *list = proj_identify(a_ctx, a_crs, "EPSG", nullptr, &confidence);
    int result = 0;
    if (list) {
        if (proj_list_get_count(list) > 0 && confidence[0] >= a_minConfidence) {
            PjPtr best = Own(proj_list_get(a_ctx, list, 0));
            if (const char *bestCode = best ? proj_get_id_code(best.get(), 0) : nullptr)
                result = std::atoi(bestCode);
        }
        proj_int_list_destroy(confidence);
        proj_list_destroy(list);
    }
    return result;
}

// ESRI WKT writes a datum's name with "D_" before it, underscores for
// blanks and without punctuation; names are compared by their letters and
// digits alone.
std::string DatumNameKey(std::string_view a_name) {
    std::string key;
    for (char c : a_name.substr(a_name.rfind("D_", 0) == 0 ? 2 : 0))
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += c;
    return key;
}

int16_t DatumOfGeographic(PJ_CONTEXT *a_ctx, const PJ *a_geographic) {
    int epsg = IdentifyEpsg(a_ctx, a_geographic, 70);
    PjPtr datumOfCrs = Own(proj_crs_get_datum(a_ctx, a_geographic));
    const char *datumName = datumOfCrs ? proj_get_name(datumOfCrs.get()) : nullptr;
    for (const DatumDefinition &datum : DatumDefinitions())
        if (datum.epsgGeographic ? datum.epsgGeographic == epsg
                                 : datumName && DatumNameKey(datumName) == DatumNameKey(datum.name))
            return datum.code;
    return -1;
}

int16_t UnitOfCs(PJ_CONTEXT *a_ctx, const PJ *a_crs) {
    PjPtr cs = Own(proj_crs_get_coordinate_system(a_ctx, a_crs));
    double factor = 0;
    if (!cs || !proj_cs_get_axis_info(a_ctx, cs.get(), 0, nullptr, nullptr, nullptr, &factor,
                                      nullptr, nullptr, nullptr))
        return GM_PRJ_UNIT_UNKNOWN;
    for (const LinearUnitDefinition &unit : LinearUnitDefinitions())
        if (std::fabs(unit.toMeters - factor) <= 1e-9 * unit.toMeters)
            return unit.code;
    return GM_PRJ_UNIT_UNKNOWN;
}

// A parameter in metres or radians; NaN when the operation lacks it.
double Parameter(PJ_CONTEXT *a_ctx, const PJ *a_conversion, const char *a_name) {
    int index = proj_coordoperation_get_param_index(a_ctx, a_conversion, a_name);
    double value = 0;
    double factor = 0;
    if (index < 0 || !proj_coordoperation_get_param(a_ctx, a_conversion, index, nullptr, nullptr,
                                                    nullptr, &value, nullptr, &factor, nullptr,
                                                    nullptr, nullptr, nullptr))
        return std::nan("");
    return value * factor;
}

// The UTM zone (negative south) of a conversion, or 0.
int UtmZoneOf(PJ_CONTEXT *a_ctx, const PJ *a_conversion) {
    const char *methodCode = nullptr;
    if (!proj_coordoperation_get_method_info(a_ctx, a_conversion, nullptr, nullptr, &methodCode) ||
        !methodCode || std::string_view(methodCode) != "9807")
        return 0;
    const double degree = M_PI / 180;
    double lat0 = Parameter(a_ctx, a_conversion, "Latitude of natural origin");
    double lon0 = Parameter(a_ctx, a_conversion, "Longitude of natural origin") / degree;
    double k = Parameter(a_ctx, a_conversion, "Scale factor at natural origin");
    double fe = Parameter(a_ctx, a_conversion, "False easting");
    double fn = Parameter(a_ctx, a_conversion, "False northing");
    double zone = (lon0 + 183) / 6;
    // A parameter the system lacks is NaN, which no comparison below refuses.
    if (!std::isfinite(lat0) || !std::isfinite(zone) || !std::isfinite(k) || !std::isfinite(fe) ||
        !std::isfinite(fn))
        return 0;
    if (lat0 != 0 || std::fabs(k - 0.9996) > 1e-12 || std::fabs(fe - 500000) > 1e-6 ||
        std::fabs(zone - std::round(zone)) > 1e-9 || zone < 0.5 || zone > 60.5)
        return 0;
    if (std::fabs(fn) <= 1e-6)
        return static_cast<int>(std::round(zone));
    if (std::fabs(fn - 10000000) <= 1e-6)
        return -static_cast<int>(std::round(zone));
    return 0;
}

// The FIPS code in a name of the form "..._StatePlane_..._FIPS_0101...", or 0.
int FipsOfName(std::string_view a_name) {
    if (a_name.find("StatePlane") == std::string_view::npos)
        return 0;
    size_t at = a_name.find("_FIPS_");
    if (at == std::string_view::npos || a_name.size() < at + 10)
        return 0;
    int fips = 0;
    auto [end, error] = std::from_chars(a_name.data() + at + 6, a_name.data() + at + 10, fips);
    return error == std::errc() && end == a_name.data() + at + 10 ? fips : 0;
}

int FipsOfProjected(PJ_CONTEXT *a_ctx, const PJ *a_crs, int16_t a_datum) {
    if (int fips = FipsOfName(proj_get_name(a_crs)))
        return fips;
    // PROJ renames a system it knows by its EPSG name; the zone is then the
    // EPSG candidate of the table with the same conversion in any unit.
    PjPtr conversion = Own(proj_crs_get_coordoperation(a_ctx, a_crs));
    int *confidence = nullptr;
    PJ_OBJ_LIST *list = proj_identify(a_ctx, a_crs, "EPSG", nullptr, &confidence);
    int datum = a_datum == GM_DATUM_NAD27 ? 27 : 83;
    int result = 0;
    for (int i = 0; list && conversion && !result && i < proj_list_get_count(list); ++i) {
        PjPtr candidate = Own(proj_list_get(a_ctx, list, i));
        const char *code = candidate ? proj_get_id_code(candidate.get(), 0) : nullptr;
        if (!code)
            continue;
        for (const StatePlaneCrs &zone : kStatePlaneCrsTable) {
            if (zone.datum != datum || std::string_view(zone.code) != code ||
                std::string_view(zone.authority) != "EPSG")
                continue;
            PjPtr zoneConversion = Own(proj_crs_get_coordoperation(a_ctx, candidate.get()));
            if (zoneConversion &&
                proj_is_equivalent_to(conversion.get(), zoneConversion.get(), PJ_COMP_EQUIVALENT))
                result = zone.fips;
            break;
        }
    }
    proj_int_list_destroy(confidence);
    proj_list_destroy(list);
    return result;
}

// The horizontal part of bound and compound systems.
PjPtr HorizontalOf(PJ_CONTEXT *a_ctx, const PJ *a_crs) {
    PjPtr crs = Own(proj_clone(a_ctx, a_crs));
    while (crs) {
        PJ_TYPE type = proj_get_type(crs.get());
        if (type == PJ_TYPE_BOUND_CRS)
            crs = Own(proj_get_source_crs(a_ctx, crs.get()));
        else if (type == PJ_TYPE_COMPOUND_CRS)
            crs = Own(proj_crs_get_sub_crs(a_ctx, crs.get(), 0));
        else
            break;
    }
    return crs;
}

PjPtr WktCrs(PJ_CONTEXT *a_ctx, const GmProjection &a_record) {
    std::optional<WktSystem> system = WktSystemOfRecord(a_record);
    if (!system)
        return nullptr;
    return Own(proj_create_from_wkt(a_ctx, system->wkt.c_str(), nullptr, nullptr, nullptr));
}

// A system known by its WKT alone, registered under the key of its
// normalised text. A key that holds another text is refused rather than
// letting two systems share one record.
bool WktRecordOfCrs(PJ_CONTEXT *a_ctx, const PJ *a_crs, GmProjection &a_record) {
    PJ_TYPE type = proj_get_type(a_crs);
    bool geographic = type == PJ_TYPE_GEOGRAPHIC_2D_CRS || type == PJ_TYPE_GEOGRAPHIC_3D_CRS;
    if (!geographic && type != PJ_TYPE_PROJECTED_CRS)
        return false;
    const char *const options[] = {"MULTILINE=NO", nullptr};
    const char *wkt = proj_as_wkt(a_ctx, a_crs, PJ_WKT1_ESRI, options);
    if (!wkt)
        return false;
    PjPtr geodetic = Own(proj_crs_get_geodetic_crs(a_ctx, a_crs));
    PjPtr datum = Own(proj_crs_get_datum_forced(a_ctx, a_crs));
    const char *name = proj_get_name(a_crs);
    const char *datumName = datum ? proj_get_name(datum.get()) : nullptr;
    WktSystem system{wkt, name ? name : "", datumName ? datumName : ""};
    uint64_t key = WktContentKey(system.wkt);
    if (!RegisterWktSystem(key, system))
        return false;
    a_record =
        GmMakeProjection(GM_PRJ_WKT, geodetic ? DatumOfGeographic(a_ctx, geodetic.get()) : -1,
                         geographic ? GM_PRJ_UNIT_ARC_DEGREES : UnitOfCs(a_ctx, a_crs));
    AddWktKeyAttrs(a_record, key);
    return true;
}

} // namespace

const std::vector<DatumDefinition> &DatumDefinitions() {
    static const std::vector<DatumDefinition> datums = [] {
        // The datums of the older record's ellipsoids are the EPSG datums
        // their ellipsoid and region point to; where the region names no one
        // datum, the ellipsoid carries a datum of its own, which no shift
        // connects to any other.
        std::vector<DatumDefinition> list = {
            {GM_DATUM_NAD27, "NAD27", 4267, 0, 0},
            {GM_DATUM_NAD83, "NAD83", 4269, 0, 0},
            {GM_DATUM_WGS_84, "WGS84", 4326, 0, 0},
            {121, "WGS72", 4322, 0, 0},
            {0, "Clarke 1880 (RGS) ellipsoid", 0, 6378249.145, 6356514.86955},
            {3, "Australian Geodetic 1966", 4202, 0, 0},
            {4, "GDA94", 4283, 0, 0},
            {8, "6378157.5 m ellipsoid", 0, 6378157.5, 6356772.2},
            {17, "OSGB 1936", 4277, 0, 0},
            {22, "WGS72 (ellipsoid)", 4322, 0, 0},
            {24, "NAD27 (Alaska)", 4267, 0, 0},
            {29, "Egypt 1907", 4229, 0, 0},
            {30, "South American 1969", 4618, 0, 0},
            {32, "NAD27 (Clarke 1866)", 4267, 0, 0},
            {53, "Pulkovo 1942", 4284, 0, 0},
            {62, "Ireland 1965", 4299, 0, 0},
            {65, "Luzon 1911", 4253, 0, 0},
            {72, "Monte Mario", 4265, 0, 0},
            {73, "Datum 73", 4274, 0, 0},
            {77, "Timbalai 1948", 4298, 0, 0},
            {80, "International 1924 ellipsoid (80)", 0, 6378388.0, 6356911.94613},
            {81, "International 1924 ellipsoid (81)", 0, 6378388.0, 6356911.94613},
            {84, "Kalianpur 1937", 4144, 0, 0},
            {108, "GRS 1980 ellipsoid", 0, 6378137.0, 6356752.31414},
            {110, "Hartebeesthoek94", 4148, 0, 0},
            {112, "Tokyo", 4301, 0, 0},
            {120, "Indonesian 1974", 4238, 0, 0},
            {122, "Kalianpur 1962", 4145, 0, 0},
            // The reference point of the older record's kind 12 names no datum.
            {126, "WGS84 ellipsoid, local reference", 0, 6378137.0, 6356752.314245},
            {133, "Sphere of 6378137 m", 0, 6378137.0, 6378137.0},
            {135, "Schwarzeck", 4293, 0, 0},
            {137, "European 1950", 4230, 0, 0},
            {140, "JGD2000", 4612, 0, 0},
        };
        // The high-precision networks of the states are all NAD 83 (HARN).
        for (int code = kFirstHarnDatum; code <= kLastHarnDatum; ++code)
            list.push_back({static_cast<int16_t>(code), "NAD83 (HARN)", 4152, 0, 0});
        return list;
    }();
    return datums;
}

const DatumDefinition *FindDatum(int16_t a_code) {
    for (const DatumDefinition &datum : DatumDefinitions())
        if (datum.code == a_code)
            return &datum;
    return nullptr;
}

PjPtr GeographicOfDatum(PJ_CONTEXT *a_ctx, int16_t a_datum) {
    const DatumDefinition *datum = FindDatum(a_datum);
    if (!datum)
        return nullptr;
    if (datum->epsgGeographic)
        return FromDatabase(a_ctx, "EPSG", std::to_string(datum->epsgGeographic));
    double a = datum->semiMajor, b = datum->semiMinor;
    PjPtr cs = Own(proj_create_ellipsoidal_2D_cs(a_ctx, PJ_ELLPS2D_LATITUDE_LONGITUDE, nullptr, 0));
    return Own(proj_create_geographic_crs(a_ctx, datum->name, datum->name, datum->name, a,
                                          a == b ? 0 : a / (a - b), "Greenwich", 0, "degree",
                                          M_PI / 180, cs.get()));
}

const std::vector<LinearUnitDefinition> &LinearUnitDefinitions() {
    static const std::vector<LinearUnitDefinition> units = {
        {GM_PRJ_UNIT_US_FEET, "feet", "US survey foot", 0.3048006096012192},
        {GM_PRJ_UNIT_METERS, "meters", "metre", 1.0},
        {5, "international feet", "foot", 0.3048},
        {7, "yards", "yard", 0.9144},
        {11, "inches", "US survey inch", 0.025400050800101603},
        {15, "centimeters", "centimetre", 0.01},
        {16, "millimeters", "millimetre", 0.001},
        {17, "kilometers", "kilometre", 1000.0},
    };
    return units;
}

const LinearUnitDefinition *FindLinearUnit(int16_t a_code) {
    for (const LinearUnitDefinition &unit : LinearUnitDefinitions())
        if (unit.code == a_code)
            return &unit;
    return nullptr;
}

const StatePlaneCrs *FindStatePlaneCrs(int16_t a_datum, int a_fips) {
    int datum = a_datum == GM_DATUM_NAD27 ? 27 : 83;
    if (a_fips == 800) // the District of Columbia uses Maryland's zone
        a_fips = 1900;
    for (const StatePlaneCrs &zone : kStatePlaneCrsTable)
        if (zone.datum == datum && zone.fips == a_fips)
            return &zone;
    return nullptr;
}

PjPtr CreateCrsOfRecord(PJ_CONTEXT *a_ctx, const GmProjection &a_record) {
    switch (a_record.mProjSys) {
    case GM_PRJ_WKT:
        return WktCrs(a_ctx, a_record);
    case GM_PRJ_GEO:
        return GeographicOfDatum(a_ctx, a_record.mDatum);
    case GM_PRJ_UTM:
        return UtmCrs(a_ctx, a_record);
    case GM_PRJ_STATE_PLANE:
        return StatePlaneCrsOf(a_ctx, a_record);
    case GM_PRJ_EPSG: {
        std::optional<int> code =
            WholeNumberIn(GmAttrValue(a_record, GM_ATTR_EPSG_CODE, 0), 1, INT_MAX);
        if (!code)
            return nullptr;
        return FromDatabase(a_ctx, "EPSG", std::to_string(*code));
    }
    default:
        return CreateMethodCrs(a_ctx, a_record);
    }
}

bool RecordOfCrs(PJ_CONTEXT *a_ctx, const PJ *a_crs, GmProjection &a_record) {
    PjPtr crs = HorizontalOf(a_ctx, a_crs);
    if (!crs)
        return false;
    PJ_TYPE type = proj_get_type(crs.get());
    if (type == PJ_TYPE_GEOGRAPHIC_2D_CRS || type == PJ_TYPE_GEOGRAPHIC_3D_CRS) {
        int16_t datum = DatumOfGeographic(a_ctx, crs.get());
        if (datum != -1) {
            a_record = GmMakeProjection(GM_PRJ_GEO, datum, GM_PRJ_UNIT_ARC_DEGREES);
            return true;
        }
    } else if (type == PJ_TYPE_PROJECTED_CRS) {
        PjPtr geographic = Own(proj_crs_get_geodetic_crs(a_ctx, crs.get()));
        PjPtr conversion = Own(proj_crs_get_coordoperation(a_ctx, crs.get()));
        int16_t datum = geographic ? DatumOfGeographic(a_ctx, geographic.get()) : -1;
        int16_t unit = UnitOfCs(a_ctx, crs.get());
        if (datum != -1 && unit != GM_PRJ_UNIT_UNKNOWN && conversion) {
            if (int zone = UtmZoneOf(a_ctx, conversion.get())) {
                a_record =
                    GmMakeProjection(GM_PRJ_UTM, datum, unit, {{GM_ATTR_ZONE, double(zone)}});
                return true;
            }
            int fips = FipsOfProjected(a_ctx, crs.get(), datum);
            if (fips && FindStatePlaneCrs(datum, fips)) {
                a_record =
                    GmMakeProjection(GM_PRJ_STATE_PLANE, datum, unit,
                                     {{GM_ATTR_ZONE, double(fips)}, {GM_ATTR_STATE_PLANE, 1}});
                return true;
            }
            if (RecordOfMethodCrs(a_ctx, conversion.get(), datum, unit, a_record))
                return true;
        }
    }
    int epsg = IdentifyEpsg(a_ctx, crs.get(), 90);
    if (epsg <= 0)
        return WktRecordOfCrs(a_ctx, crs.get(), a_record);
    bool geographic = type == PJ_TYPE_GEOGRAPHIC_2D_CRS || type == PJ_TYPE_GEOGRAPHIC_3D_CRS;
    a_record = GmMakeProjection(GM_PRJ_EPSG, -1,
                                geographic ? GM_PRJ_UNIT_ARC_DEGREES : UnitOfCs(a_ctx, crs.get()),
                                {{GM_ATTR_EPSG_CODE, double(epsg)}});
    return true;
}

} // namespace zyl::latlon

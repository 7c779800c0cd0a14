#include "Shared1/latlon/ProjectionMethods.h"

#include <proj_experimental.h>

#include <cmath>
#include <cstdio>
#include <string_view>

namespace zyl::latlon {

namespace {

enum class ParamKind { angle, length, scale };

// A parameter of a method: from a record attribute, or fixed when the
// attribute is -1 (and for the national grids, from the zone).
struct ParameterSpec {
    const char *name;
    const char *epsgCode; // null for PROJ's own parameters
    ParamKind kind;
    int16_t attr;
    double fallback;
};

struct GridZone {
    int zone;
    std::vector<double> values; // one per parameter
};

struct MethodSpec {
    ProjectionMethod method;
    const char *projMethod;
    const char *projMethodCode; // EPSG method code, or null
    bool spherical;
    std::vector<ParameterSpec> params;
    std::vector<GridZone> gridZones; // a grid without zone attribute has one, zone 0
};

constexpr int16_t kNoAttr = -1;

const std::vector<ParameterSpec> &TransverseMercatorParams() {
    static const std::vector<ParameterSpec> params = {
        {"Latitude of natural origin", "8801", ParamKind::angle, kNoAttr, 0},
        {"Longitude of natural origin", "8802", ParamKind::angle, kNoAttr, 0},
        {"Scale factor at natural origin", "8805", ParamKind::scale, kNoAttr, 1},
        {"False easting", "8806", ParamKind::length, kNoAttr, 0},
        {"False northing", "8807", ParamKind::length, kNoAttr, 0},
    };
    return params;
}

// Map Grid of Australia zones 48 to 58.
std::vector<GridZone> MgaZones() {
    std::vector<GridZone> zones;
    for (int zone = 48; zone <= 58; ++zone)
        zones.push_back({zone, {0, 6.0 * zone - 183, 0.9996, 500000, 10000000}});
    return zones;
}

std::vector<std::pair<int, std::string>> ZoneNames(const std::vector<GridZone> &a_zones) {
    std::vector<std::pair<int, std::string>> names;
    for (const GridZone &zone : a_zones)
        if (zone.zone != 0)
            names.push_back({zone.zone, "Zone " + std::to_string(zone.zone)});
    return names;
}

MethodSpec Grid(int16_t a_projSys, const char *a_name, std::vector<GridZone> a_zones) {
    std::vector<std::pair<int16_t, const char *>> attrs;
    if (a_zones.size() > 1 || a_zones.front().zone != 0)
        attrs.push_back({GM_ATTR_ZONE, "ZONE"});
    auto names = ZoneNames(a_zones);
    return {{a_projSys, a_name, attrs, names}, "Transverse Mercator", "9807", false,
            TransverseMercatorParams(),        std::move(a_zones)};
}

MethodSpec ByAttributes(int16_t a_projSys, const char *a_name, const char *a_projMethod,
                        const char *a_projMethodCode, bool a_spherical,
                        std::vector<ParameterSpec> a_params) {
    static const std::pair<int16_t, const char *> attrNames[] = {
        {0, "STANDARD PARALLEL 1"}, {1, "STANDARD PARALLEL 2"}, {2, "CENTER LATITUDE"},
        {3, "CENTER LONGITUDE"},    {4, "FALSE EASTING"},       {5, "FALSE NORTHING"},
        {7, "ORIGIN LATITUDE"},     {10, "CENTRAL MERIDIAN"},   {21, "SCALE FACTOR"}};
    std::vector<std::pair<int16_t, const char *>> attrs;
    for (const ParameterSpec &param : a_params)
        for (const auto &[code, name] : attrNames)
            if (param.attr == code)
                attrs.push_back({code, name});
    return {{a_projSys, a_name, attrs, {}},
            a_projMethod,
            a_projMethodCode,
            a_spherical,
            std::move(a_params),
            {}};
}

const std::vector<MethodSpec> &MethodSpecs() {
    using K = ParamKind;
    static const std::vector<MethodSpec> specs = {
        ByAttributes(3, "Albers Equal-Area Conic", "Albers Equal Area", "9822", false,
                     {{"Latitude of 1st standard parallel", "8823", K::angle, 0, 0},
                      {"Latitude of 2nd standard parallel", "8824", K::angle, 1, 0},
                      {"Longitude of false origin", "8822", K::angle, 10, 0},
                      {"Latitude of false origin", "8821", K::angle, 7, 0},
                      {"Easting at false origin", "8826", K::length, 4, 0},
                      {"Northing at false origin", "8827", K::length, 5, 0}}),
        ByAttributes(11, "Lambert Azimuthal Equal-Area", "Lambert Azimuthal Equal Area", "9820",
                     false,
                     {{"Longitude of natural origin", "8802", K::angle, 3, 0},
                      {"Latitude of natural origin", "8801", K::angle, 2, 0},
                      {"False easting", "8806", K::length, 4, 0},
                      {"False northing", "8807", K::length, 5, 0}}),
        ByAttributes(24, "Interrupted Goode Homolosine", "Interrupted Goode Homolosine", nullptr,
                     true,
                     {{"Longitude of natural origin", "8802", K::angle, kNoAttr, 0},
                      {"False easting", "8806", K::length, kNoAttr, 0},
                      {"False northing", "8807", K::length, kNoAttr, 0}}),
        ByAttributes(25, "Mollweide", "Mollweide", nullptr, true,
                     {{"Longitude of natural origin", "8802", K::angle, 10, 0},
                      {"False easting", "8806", K::length, 4, 0},
                      {"False northing", "8807", K::length, 5, 0}}),
        ByAttributes(27, "Hammer-Aitoff", "PROJ hammer", nullptr, true,
                     {{"lon_0", nullptr, K::angle, 3, 0},
                      {"x_0", nullptr, K::length, 4, 0},
                      {"y_0", nullptr, K::length, 5, 0}}),
        ByAttributes(35, "Oblique Stereographic", "Stereographic", nullptr, false,
                     {{"Scale factor at natural origin", "8805", K::scale, 21, 1},
                      {"Longitude of natural origin", "8802", K::angle, 3, 0},
                      {"Latitude of natural origin", "8801", K::angle, 2, 0},
                      {"False northing", "8807", K::length, 5, 0},
                      {"False easting", "8806", K::length, 4, 0}}),
        Grid(4114, "Gauss-Boaga (Italy)",
             {{1, {0, 9, 0.9996, 1500000, 0}}, {2, {0, 15, 0.9996, 2520000, 0}}}),
        Grid(4119, "Irish Grid", {{0, {53.5, -8, 1.000035, 200000, 250000}}}),
        Grid(4133, "Map Grid of Australia (MGA)", MgaZones()),
    };
    return specs;
}

const MethodSpec *FindSpec(int16_t a_projSys) {
    for (const MethodSpec &spec : MethodSpecs())
        if (spec.method.projSys == a_projSys)
            return &spec;
    return nullptr;
}

// The parameter values of a record in the order its method lists them; empty when its zone
// is not one of the grid's.
std::vector<double> ValuesOfRecord(const MethodSpec &a_spec, const GmProjection &a_record) {
    if (a_spec.gridZones.empty()) {
        std::vector<double> values;
        for (const ParameterSpec &param : a_spec.params)
            values.push_back(param.attr == kNoAttr
                                 ? param.fallback
                                 : GmAttrValue(a_record, param.attr, param.fallback));
        return values;
    }
    double zone = GmAttrValue(a_record, GM_ATTR_ZONE, 0);
    for (const GridZone &gridZone : a_spec.gridZones)
        if (gridZone.zone == 0 || gridZone.zone == zone)
            return gridZone.values;
    return {};
}

PjPtr CreateConversion(PJ_CONTEXT *a_ctx, const MethodSpec &a_spec,
                       const std::vector<double> &a_values) {
    std::vector<PJ_PARAM_DESCRIPTION> params;
    for (size_t i = 0; i < a_spec.params.size(); ++i) {
        const ParameterSpec &param = a_spec.params[i];
        PJ_PARAM_DESCRIPTION description{};
        description.name = param.name;
        description.auth_name = param.epsgCode ? "EPSG" : nullptr;
        description.code = param.epsgCode;
        description.value = a_values[i];
        switch (param.kind) {
        case ParamKind::angle:
            description.unit_name = "degree";
            description.unit_conv_factor = M_PI / 180;
            description.unit_type = PJ_UT_ANGULAR;
            break;
        case ParamKind::length:
            description.unit_name = "metre";
            description.unit_conv_factor = 1;
            description.unit_type = PJ_UT_LINEAR;
            break;
        case ParamKind::scale:
            description.unit_name = "unity";
            description.unit_conv_factor = 1;
            description.unit_type = PJ_UT_SCALE;
            break;
        }
        params.push_back(description);
    }
    return PjPtr(proj_create_conversion(a_ctx, a_spec.method.name, nullptr, nullptr,
                                        a_spec.projMethod, a_spec.projMethodCode ? "EPSG" : nullptr,
                                        a_spec.projMethodCode, static_cast<int>(params.size()),
                                        params.data()));
}

// A parameter of a conversion in degrees, metres or unity; NaN when absent.
double ConversionValue(PJ_CONTEXT *a_ctx, const PJ *a_conversion, const ParameterSpec &a_param) {
    int index = proj_coordoperation_get_param_index(a_ctx, a_conversion, a_param.name);
    double value = 0, factor = 0;
    if (index < 0 || !proj_coordoperation_get_param(a_ctx, a_conversion, index, nullptr, nullptr,
                                                    nullptr, &value, nullptr, &factor, nullptr,
                                                    nullptr, nullptr, nullptr))
        return std::nan("");
    return a_param.kind == ParamKind::angle ? value * factor * 180 / M_PI : value * factor;
}

bool Equivalent(PJ_CONTEXT *a_ctx, const PJ *a_conversion, const MethodSpec &a_spec,
                const std::vector<double> &a_values) {
    PjPtr candidate = CreateConversion(a_ctx, a_spec, a_values);
    return candidate && proj_is_equivalent_to(a_conversion, candidate.get(), PJ_COMP_EQUIVALENT);
}

std::string RoundTripNumber(double a_value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", a_value);
    return text;
}

} // namespace

const std::vector<ProjectionMethod> &ProjectionMethods() {
    static const std::vector<ProjectionMethod> methods = [] {
        std::vector<ProjectionMethod> list;
        for (const MethodSpec &spec : MethodSpecs())
            list.push_back(spec.method);
        return list;
    }();
    return methods;
}

PjPtr CreateMethodCrs(PJ_CONTEXT *a_ctx, const GmProjection &a_record) {
    const MethodSpec *spec = FindSpec(a_record.mProjSys);
    const LinearUnitDefinition *unit = FindLinearUnit(a_record.mUnit);
    if (!spec || !unit)
        return nullptr;
    std::vector<double> values = ValuesOfRecord(*spec, a_record);
    if (values.empty())
        return nullptr;
    PjPtr geographic = GeographicOfDatum(a_ctx, a_record.mDatum);
    PjPtr conversion = CreateConversion(a_ctx, *spec, values);
    PjPtr cs(proj_create_cartesian_2D_cs(a_ctx, PJ_CART2D_EASTING_NORTHING, unit->projName,
                                         unit->toMeters));
    if (!geographic || !conversion || !cs)
        return nullptr;
    return PjPtr(proj_create_projected_crs(a_ctx, spec->method.name, geographic.get(),
                                           conversion.get(), cs.get()));
}

bool RecordOfMethodCrs(PJ_CONTEXT *a_ctx, const PJ *a_conversion, int16_t a_datum, int16_t a_unit,
                       GmProjection &a_record) {
    const char *methodName = nullptr;
    if (!proj_coordoperation_get_method_info(a_ctx, a_conversion, &methodName, nullptr, nullptr) ||
        !methodName)
        return false;
    for (const MethodSpec &spec : MethodSpecs()) {
        if (std::string_view(methodName) != spec.projMethod)
            continue;
        GmProjection record = GmMakeProjection(spec.method.projSys, a_datum, a_unit);
        for (const GridZone &zone : spec.gridZones)
            if (Equivalent(a_ctx, a_conversion, spec, zone.values)) {
                if (zone.zone != 0)
                    record.mAttrList[record.mNumAttrs++] = {GM_ATTR_ZONE, double(zone.zone)};
                a_record = record;
                return true;
            }
        if (!spec.gridZones.empty())
            continue;
        // Fixed parameters keep their values, so a system that differs in
        // them fails the comparison below.
        std::vector<double> values;
        for (const ParameterSpec &param : spec.params) {
            double value =
                param.attr == kNoAttr ? NAN : ConversionValue(a_ctx, a_conversion, param);
            values.push_back(std::isnan(value) ? param.fallback : value);
            if (param.attr != kNoAttr)
                record.mAttrList[record.mNumAttrs++] = {param.attr, values.back()};
        }
        if (Equivalent(a_ctx, a_conversion, spec, values)) {
            a_record = record;
            return true;
        }
    }
    return false;
}

std::string SphericalStepOfRecord(PJ_CONTEXT *a_ctx, const GmProjection &a_record) {
    const MethodSpec *spec = FindSpec(a_record.mProjSys);
    const LinearUnitDefinition *unit = FindLinearUnit(a_record.mUnit);
    if (!spec || !spec->spherical || !unit)
        return "";
    PjPtr geographic = GeographicOfDatum(a_ctx, a_record.mDatum);
    PjPtr ellipsoid(geographic ? proj_get_ellipsoid(a_ctx, geographic.get()) : nullptr);
    double a = 0, b = 0;
    if (!ellipsoid ||
        !proj_ellipsoid_get_parameters(a_ctx, ellipsoid.get(), &a, &b, nullptr, nullptr))
        return "";
    PjPtr conversion = CreateConversion(a_ctx, *spec, ValuesOfRecord(*spec, a_record));
    const char *projection =
        conversion ? proj_as_proj_string(a_ctx, conversion.get(), PJ_PROJ_5, nullptr) : nullptr;
    if (!projection)
        return "";
    return std::string("+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad +step ") +
           projection + " +R=" + RoundTripNumber((a + b) / 2) +
           " +step +proj=unitconvert +xy_in=m +xy_out=" + RoundTripNumber(unit->toMeters);
}

} // namespace zyl::latlon

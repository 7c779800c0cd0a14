#include "Shared1/latlon/LaUnits.h"

#include <iterator>

namespace {

// Meters per unit (units per meter: LaUnitsPerMeter), as the program has always
// written them, so that factors match older results to the last digit.
double MetersPer(int16_t a_code) {
    switch (a_code) {
    case GM_PRJ_UNIT_US_FEET:
        return 0.3048006096012;
    case LA_UNIT_INTL_FEET:
        return 0.3048;
    case LA_UNIT_INCHES:
        return 0.025400050800099997;
    case LA_UNIT_CENTIMETERS:
        return 0.01;
    default:
        return 1;
    }
}

} // namespace

bool LaUntfz(int16_t a_from, int16_t a_to, double *a_factor) {
    if (!a_factor)
        return false;
    *a_factor = 1;
    if (!zyl::LaIsLocalUnit(a_from) || !zyl::LaIsLocalUnit(a_to))
        return false;
    *a_factor = MetersPer(a_from) * zyl::LaUnitsPerMeter(a_to);
    return true;
}

namespace zyl {

double LaUnitsPerMeter(int16_t a_code) {
    switch (a_code) {
    case GM_PRJ_UNIT_US_FEET:
        return 3.28083333333354;
    case LA_UNIT_INTL_FEET:
        return 3.280839895013123;
    case LA_UNIT_INCHES:
        return 39.370000000002484;
    case LA_UNIT_CENTIMETERS:
        return 100;
    default:
        return 1;
    }
}

bool LaIsLocalUnit(int16_t a_code) {
    return a_code == GM_PRJ_UNIT_US_FEET || a_code == GM_PRJ_UNIT_METERS ||
           a_code == LA_UNIT_INTL_FEET || a_code == LA_UNIT_INCHES || a_code == LA_UNIT_CENTIMETERS;
}

void LaScaleByUnits(int16_t a_from, int16_t a_to, double &a_value) {
    double factor = 1;
    LaUntfz(a_from, a_to, &factor);
    a_value *= factor;
}

std::string LaUnitAbbreviation(const GmProjection &a_projection) {
    static const char *const abbreviations[] = {
        "(radians)",     "(ft)",           "(m)",       "(arc seconds)",  "(arc degrees)", "(ft)",
        "(nautical mi)", "(yards)",        "(grades)",  "(indian yards)", "(clarke ft)",   "(in)",
        "(links)",       "(clarke links)", "(cape ft)", "(cm)",           "(mm)",          "(km)"};
    int16_t unit = a_projection.mUnit;
    if (unit < 0 || unit >= static_cast<int16_t>(std::size(abbreviations)))
        return "(m)";
    return abbreviations[unit];
}

std::string LaUnitName(int16_t a_code) {
    switch (a_code) {
    case GM_PRJ_UNIT_US_FEET:
        return "Feet (U.S. Survey)";
    case GM_PRJ_UNIT_METERS:
        return "Meters";
    case LA_UNIT_INTL_FEET:
        return "Feet (International)";
    case LA_UNIT_INCHES:
        return "Inches";
    case LA_UNIT_CENTIMETERS:
        return "Centimeters";
    default:
        return "NOT DEFINED";
    }
}

namespace {
constexpr int16_t kSettingsUnits[] = {GM_PRJ_UNIT_US_FEET, LA_UNIT_INTL_FEET, GM_PRJ_UNIT_METERS,
                                      LA_UNIT_INCHES, LA_UNIT_CENTIMETERS};
}

int16_t LaSettingsUnitCode(int a_index) {
    if (a_index < 0 || a_index >= static_cast<int>(std::size(kSettingsUnits)))
        return GM_PRJ_UNIT_UNKNOWN;
    return kSettingsUnits[a_index];
}

int LaSettingsUnitIndex(int16_t a_code) {
    for (int i = 0; i < static_cast<int>(std::size(kSettingsUnits)); ++i)
        if (kSettingsUnits[i] == a_code)
            return i;
    return -1;
}

int LaIndexFromUnits(int a_code) { return LaSettingsUnitIndex(static_cast<int16_t>(a_code)); }

int16_t LaUnitsFromIndex(int a_index) { return LaSettingsUnitCode(a_index); }

void laConvertLength(int a_from, int a_to, double *a_length) {
    LaScaleByUnits(static_cast<int16_t>(a_from), static_cast<int16_t>(a_to), *a_length);
}

int16_t LaSdkUnitOfOld(int a_oldCode) {
    switch (a_oldCode) {
    case 0:
        return GM_PRJ_UNIT_US_FEET;
    case 1:
        return LA_UNIT_INTL_FEET;
    case 3:
        return 0;
    case 4:
        return GM_PRJ_UNIT_ARC_DEGREES;
    case 5:
        return 3;
    case 6:
    case 7:
    case 8:
        return static_cast<int16_t>(a_oldCode);
    default:
        return GM_PRJ_UNIT_METERS;
    }
}

int16_t LaGlobalUnitCode(int16_t a_code) {
    return LaIsLocalUnit(a_code) || a_code == GM_PRJ_UNIT_ARC_DEGREES ? a_code
                                                                      : GM_PRJ_UNIT_UNKNOWN;
}

} // namespace zyl

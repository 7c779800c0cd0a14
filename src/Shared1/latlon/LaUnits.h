#pragma once

#include "Shared1/latlon/GmProjection.h"

#include <cstdint>
#include <string>

// Length unit codes (the projection engine's numbering), their factors and
// labels, and the translations between the settings lists, the older
// coordinate-system record and the engine's codes.

constexpr int16_t LA_UNIT_INTL_FEET = 5;
constexpr int16_t LA_UNIT_INCHES = 11;
constexpr int16_t LA_UNIT_CENTIMETERS = 15;

// Vertical datums.
constexpr int32_t LAVERT_NOVERT = 0;
constexpr int32_t LAVERT_NGVD29 = 1;
constexpr int32_t LAVERT_NAVD88 = 2;

// The factor that turns a length in the from unit into the to unit; true
// only when both are local unit codes (else the factor is 1).
bool LaUntfz(int16_t a_from, int16_t a_to, double *a_factor);

namespace zyl {

// Units of the code in one metre (1 for metres and for codes that are no
// local length unit).
double LaUnitsPerMeter(int16_t a_code);

// A local system's units and a vertical axis: 1, 2, 5, 11, 15.
bool LaIsLocalUnit(int16_t a_code);
void LaScaleByUnits(int16_t a_from, int16_t a_to, double &a_value);
// LaScaleByUnits under the name its callers in the model data code use.
void laConvertLength(int a_from, int a_to, double *a_length);
std::string LaUnitAbbreviation(const GmProjection &a_projection);
std::string LaUnitName(int16_t a_code);
int16_t LaSettingsUnitCode(int a_index);
int LaSettingsUnitIndex(int16_t a_code);
int16_t LaSdkUnitOfOld(int a_oldCode);
// The model data file's unit index (0 to 4 for the codes 1, 5, 2, 11, 15;
// -1 for any other code) and back (-1, no unit, for any other index).
int LaIndexFromUnits(int a_code);
int16_t LaUnitsFromIndex(int a_index);
int16_t LaGlobalUnitCode(int16_t a_code);

} // namespace zyl

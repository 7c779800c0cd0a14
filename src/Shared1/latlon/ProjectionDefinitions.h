#pragma once

#include "Shared1/latlon/GmProjection.h"
#include "Shared1/latlon/StatePlaneCrsTable.h"

#include <proj.h>

#include <memory>
#include <vector>

// The table that translates the program's coded projection record into PROJ
// definitions and back: geographic and UTM by datum, State Plane by FIPS
// code, datum and unit, anything else by its EPSG code or, when it has none,
// by the key of its registered WKT.
namespace zyl::latlon {

struct PjDeleter {
    void operator()(PJ *a_pj) const { proj_destroy(a_pj); }
};
using PjPtr = std::unique_ptr<PJ, PjDeleter>;

struct DatumDefinition {
    int16_t code;
    const char *name;
    int epsgGeographic; // 0: a datum of its own on the ellipsoid below
    double semiMajor;
    double semiMinor;
};
// In the order the projection list offers them.
const std::vector<DatumDefinition> &DatumDefinitions();
const DatumDefinition *FindDatum(int16_t a_code);
// The geographic system of a datum code; null for an unknown code.
PjPtr GeographicOfDatum(PJ_CONTEXT *a_ctx, int16_t a_datum);

struct LinearUnitDefinition {
    int16_t code;
    const char *name;
    const char *projName;
    double toMeters;
};
const std::vector<LinearUnitDefinition> &LinearUnitDefinitions();
const LinearUnitDefinition *FindLinearUnit(int16_t a_code);

// The zone of the State Plane table for a datum (NAD 27 for its own datum,
// the NAD 83 zones for every other); null when PROJ does not define it.
const StatePlaneCrs *FindStatePlaneCrs(int16_t a_datum, int a_fips);

// A new PROJ system for the record; null when the record names none.
PjPtr CreateCrsOfRecord(PJ_CONTEXT *a_ctx, const GmProjection &a_record);

// The record of a PROJ system; false when the table cannot express it.
bool RecordOfCrs(PJ_CONTEXT *a_ctx, const PJ *a_crs, GmProjection &a_record);

} // namespace zyl::latlon

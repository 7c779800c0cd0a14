#pragma once

#include "Shared1/latlon/GmProjection.h"
#include "Shared1/latlon/ProjectionDefinitions.h"

#include <proj.h>

#include <string>
#include <utility>
#include <vector>

// The projection systems beyond geographic, UTM and State Plane: each is one
// PROJ method whose parameters come from the record's attributes, or from
// its zone for the national grids.
namespace zyl::latlon {

struct ProjectionMethod {
    int16_t projSys;
    const char *name;
    // The attributes the record may carry, with their names.
    std::vector<std::pair<int16_t, const char *>> attrs;
    // The zones of a national grid (attribute 31), empty for the others.
    std::vector<std::pair<int, std::string>> zones;
};

// In the order the projection list offers them.
const std::vector<ProjectionMethod> &ProjectionMethods();

// The projected system of a record of one of these methods; null when the
// record is not one or names a zone the grid lacks.
PjPtr CreateMethodCrs(PJ_CONTEXT *a_ctx, const GmProjection &a_record);

// The record of a projected system whose conversion is one of these methods
// on a known datum; false when none matches.
bool RecordOfMethodCrs(PJ_CONTEXT *a_ctx, const PJ *a_conversion, int16_t a_datum, int16_t a_unit,
                       GmProjection &a_record);

// The program computes the world projections on the sphere of the datum's
// mean radius (a + b) / 2, where PROJ would take the semi-major axis. For
// such a record this gives the PROJ pipeline from longitude and latitude in
// degrees on the record's datum to its coordinates; empty for any other.
std::string SphericalStepOfRecord(PJ_CONTEXT *a_ctx, const GmProjection &a_record);

} // namespace zyl::latlon

#pragma once
// The type codes of arcs, points and nodes, and polygons, their names, and
// the types each coverage type offers.
#include <string>
#include <vector>

constexpr const char *ARC_STRING_UNKNOWN = "Unknown";
constexpr const char *POINT_STRING_UNKNOWN = "Unknown";
constexpr const char *POLY_STRING_UNKNOWN = "Unknown";

enum FeatureArcTypes {
    genericarc = 0,
    trapezoidstreamarc = 1,
    generalstreamarc = 3,
    breakpointstreamarc = 8,
    subsurfacetrapezoidstreamarc = 12,
    subsurfacebreakpointstreamarc = 13,
    erodearc = 30,
    subsurfaceerodearc = 31,
    GSSHA_EMBANKMENT_ARC = 42,
    GSSHA_PIPE_ARC = 45,
};

// "Unknown" for a code without a name.
const char *feGetArcTypeName(int a_type);
const char *feGetPointTypeName(int a_type);
const char *feGetPolyTypeName(int a_type);
// The code of the name (compared with case); 0 when no name matches.
int feGetArcTypeFromName(const std::string &a_name);
int feGetPointTypeFromName(const std::string &a_name);

// The codes the coverage type offers, in order; the list is emptied first.
bool feGetCoverageArcTypes(int a_coverageType, std::vector<int> &a_types);
bool feGetCoveragePointTypes(int a_coverageType, std::vector<int> &a_types);
bool feGetCoveragePolyTypes(int a_coverageType, std::vector<int> &a_types);
// Appends the names of the offered codes (the list is not emptied).
bool feGetCoverageArcTypeNames(int a_coverageType, std::vector<std::string> &a_names);
bool feGetCoveragePointTypeNames(int a_coverageType, std::vector<std::string> &a_names);
bool feGetCoveragePolyTypeNames(int a_coverageType, std::vector<std::string> &a_names);

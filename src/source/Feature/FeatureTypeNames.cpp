#include "source/Feature/FeatureTypeNames.h"

#include <utility>

namespace {

using FtnTable = std::vector<std::pair<int, const char *>>;

const FtnTable &FtnArcNames() {
    static const FtnTable names{
        {0, "Generic"},
        {1, "Trapezoidal Channel"},
        {2, "Ridge"},
        {3, "General Stream"},
        {4, "Highway"},
        {5, "Time Computation"},
        {8, "Irregular Cross Section Channel"},
        {12, "Trapezoidal Channel (Sub-surface Losses/Gains)"},
        {13, "Irregular Cross Section Channel (Sub-surface Losses/Gains)"},
        {30, "Erodible Trapezoidal Channel"},
        {31, "Erodible Trapezoidal Channel (Sub-surface Losses/Gains)"},
        {32, "Lake"},
        {38, "Flood Barrier"},
        {42, "Embankment"},
        {44, "Drainage Pipe"},
        {45, "GSSHA Pipe"},
        {46, "SWMM Hydraulic Link"},
        {47, "Roadway Centerline"},
        {48, "Culvert Crossing Centerline"},
        {49, "Tailwater Centerline"},
        {50, "Upstream Channel Centerline"},
    };
    return names;
}

const FtnTable &FtnPointNames() {
    static const FtnTable names{
        {0, "Generic"},
        {1, "Link Break"},
        {2, "Hydraulic Structure"},
        {3, "Bridge"},
        {4, "Culvert"},
        {5, "Outlet Point"},
        {6, "Rain Gage"},
        {15, "GSSHA Rating Curve"},
        {16, "GSSHA Rule Curve"},
        {17, "GSSHA Scheduled Discharge"},
        {25, "GSSHA Outlet Point"},
        {26, "Mesowest Point"},
        {27, "USGS Stream Gage Point"},
        {28, "NID Point"},
        {29, "Route Point"},
        {30, "KV-4 Crossing Point"},
        {31, "SWMM Hydraulic Node"},
    };
    return names;
}

const char *FtnNameOf(const FtnTable &a_table, int a_type) {
    for (const auto &[code, name] : a_table)
        if (code == a_type)
            return name;
    return "Unknown";
}

int FtnCodeOf(const FtnTable &a_table, const std::string &a_name) {
    for (const auto &[code, name] : a_table)
        if (a_name == name)
            return code;
    return 0;
}

template <class Codes, class Name>
bool FtnAppendNames(int a_coverageType, std::vector<std::string> &a_names, Codes a_codes,
                    Name a_name) {
    std::vector<int> types;
    if (!a_codes(a_coverageType, types))
        return false;
    for (int type : types)
        a_names.emplace_back(a_name(type));
    return true;
}

} // namespace

const char *feGetArcTypeName(int a_type) { return FtnNameOf(FtnArcNames(), a_type); }
const char *feGetPointTypeName(int a_type) { return FtnNameOf(FtnPointNames(), a_type); }
const char *feGetPolyTypeName(int /*a_type*/) { return POLY_STRING_UNKNOWN; }
int feGetArcTypeFromName(const std::string &a_name) { return FtnCodeOf(FtnArcNames(), a_name); }
int feGetPointTypeFromName(const std::string &a_name) { return FtnCodeOf(FtnPointNames(), a_name); }

bool feGetCoverageArcTypes(int a_coverageType, std::vector<int> &a_types) {
    switch (a_coverageType) {
    case 0:
        a_types = {0, 3, 44, 32, 2};
        break;
    case 3:
        a_types = {0, 3, 1, 8, 12, 13, 30, 31, 42};
        break;
    case 5:
    case 8:
        a_types = {5};
        break;
    case 12:
        a_types = {38};
        break;
    case 25:
        a_types = {0, 47, 48, 49, 50};
        break;
    case 26:
    case 27:
    case 29:
        a_types = {0, 46};
        break;
    case 28:
        a_types = {0, 45};
        break;
    default:
        a_types = {0};
        break;
    }
    return true;
}

bool feGetCoveragePointTypes(int a_coverageType, std::vector<int> &a_types) {
    switch (a_coverageType) {
    case 0:
        a_types = {0, 5, 29};
        break;
    case 3:
        a_types = {1, 25};
        break;
    case 11:
        a_types = {0, 6};
        break;
    case 18:
        a_types.clear();
        break;
    case 25:
        a_types = {0, 30};
        break;
    case 26:
    case 27:
    case 29:
        a_types = {0, 31};
        break;
    default:
        a_types = {0};
        break;
    }
    return true;
}

bool feGetCoveragePolyTypes(int /*a_coverageType*/, std::vector<int> &a_types) {
    a_types = {0};
    return true;
}

bool feGetCoverageArcTypeNames(int a_coverageType, std::vector<std::string> &a_names) {
    return FtnAppendNames(a_coverageType, a_names, feGetCoverageArcTypes, feGetArcTypeName);
}

bool feGetCoveragePointTypeNames(int a_coverageType, std::vector<std::string> &a_names) {
    return FtnAppendNames(a_coverageType, a_names, feGetCoveragePointTypes, feGetPointTypeName);
}

bool feGetCoveragePolyTypeNames(int a_coverageType, std::vector<std::string> &a_names) {
    return FtnAppendNames(a_coverageType, a_names, feGetCoveragePolyTypes, feGetPolyTypeName);
}

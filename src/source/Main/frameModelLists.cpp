#include "source/Main/frameModelLists.h"

#include "source/Hydrology/tiModelType.h"
#include "source/Main/frameModules.h"

#include <utility>

namespace {

struct NamedModel {
    const char *name;
    int model;
};

template <std::size_t N>
void AppendNamedModels(const NamedModel (&entries)[N], std::vector<std::string> &names,
                       std::vector<int> &models) {
    for (const NamedModel &entry : entries) {
        names.emplace_back(entry.name);
        models.push_back(entry.model);
    }
}

} // namespace

void frameListMapModels(std::vector<std::string> &names, std::vector<int> &models) {
    static constexpr NamedModel kMapModels[] = {
        {"None", 0},           {"CE-QUAL-W2", 1},  {"GSSHA", 2},      {"Water Distribution", 6},
        {"Sanitary Sewer", 5}, {"Storm Drain", 3}, {"River Tools", 4}};
    AppendNamedModels(kMapModels, names, models);
}

void frameListHydroModels(std::vector<std::string> &names, std::vector<int> &models) {
    static constexpr NamedModel kHydrologicModels[] = {
        {"HEC-1", 0},         {"HEC-HMS", 9},  {"TR-20", 1},  {"TR-55", 5},
        {"NSS", 3},           {"Rational", 2}, {"MODRAT", 4}, {"OC Rational", 7},
        {"OC Hydrograph", 8}, {"HSPF", 6},     {"SWMM", 10}};
    AppendNamedModels(kHydrologicModels, names, models);
}

void frameListRiverModels(std::vector<std::string> &names, std::vector<int> &models) {
    static constexpr NamedModel kRiverModels[] = {{"HEC-RAS", 1},       {"SMPDBK", 2}, {"SWMM", 3},
                                                  {"SWMM Sanitary", 5}, {"EPANET", 6}, {"KV-9", 4}};
    AppendNamedModels(kRiverModels, names, models);
}

void frameListModuleModels(int module, std::vector<std::string> &names, std::vector<int> &models) {
    switch (module) {
    case 2:
        frameListMapModels(names, models);
        break;
    case 3:
        frameListHydroModels(names, models);
        break;
    case 4:
        frameListRiverModels(names, models);
        break;
    default:
        break;
    }
}

int frameGetModuleModel(int module) {
    switch (module) {
    case 2:
        return frameGetMapModel();
    case 3:
        return tiGetCurrentModelType();
    case 4:
        return frameGetRiverModel();
    default:
        return -1;
    }
}

#pragma once

#include <string>
#include <vector>

// The models the model combo box offers in the three model-driven modules,
// in list order, with the model number each name stands for.
void frameListMapModels(std::vector<std::string> &names, std::vector<int> &models);
void frameListHydroModels(std::vector<std::string> &names, std::vector<int> &models);
void frameListRiverModels(std::vector<std::string> &names, std::vector<int> &models);
// Appends the module's list; the other modules have none.
void frameListModuleModels(int module, std::vector<std::string> &names, std::vector<int> &models);
// The module's current model: the map model, the hydrologic model type or
// the river model; -1 for the other modules.
int frameGetModuleModel(int module);

#pragma once

#include <map>
#include <memory>
#include <string>

// The land use and soil type tables of the basin attribute computation, by
// ID. No table is read yet, so they hold only what is put in them.
struct LsLandUse {
    int id = 0;
    std::string name;
    // The value the MODRAT labels show.
    double value = 0.0;
};
struct LsSoilType {
    int id = 0;
    std::string name;
    // The hydrologic soil group: 0 to 3 for A to D.
    int group = 0;
};

std::map<int, std::shared_ptr<LsLandUse>> &LsLandTable();
std::map<int, std::shared_ptr<LsSoilType>> &LsSoilTable();

int LsLandTableCount();
int LsSoilTableCount();
// The record with the ID; empty when there is none.
std::shared_ptr<LsLandUse> LsGetLandById(int id);
std::shared_ptr<LsSoilType> LsGetSoilById(int id);

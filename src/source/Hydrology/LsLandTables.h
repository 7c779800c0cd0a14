#pragma once

#include <memory>
#include <string>

// The land use table of the basin attribute computation. No table is read
// yet, so it holds none.
struct LsLandRecord {
    int id = 0;
    std::string name;
    // The value the MODRAT labels show.
    double value = 0.0;
};

int LsLandTableCount();
// The record of the id; empty when the table has none.
std::shared_ptr<LsLandRecord> LsGetLandById(int id);

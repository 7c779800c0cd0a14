#pragma once
// The hydrologic tree: its outlets (termini), each with the basins (drainage
// units) that drain to it, and the one active tree. Holds what the coverage
// code uses until the tree's own records arrive.
#include <cstdint>
#include <memory>
#include <vector>

// A basin: its id, which the DEM cells it drains name, and its largest flow
// distance.
struct DrainageUnit {
    std::int32_t id = 0;
    double maxFlowDistance = 0;
};

struct Terminus {
    std::vector<std::shared_ptr<DrainageUnit>> basins;
};

class HydroTree {
  public:
    std::vector<std::shared_ptr<Terminus>> outlets;
};

// Null when there is none, or the active tree is gone.
HydroTree *tiGetActiveTree();
// The explorer selects the tree's item once trees have items.
void tiSetActiveTree(const std::shared_ptr<HydroTree> &a_tree, bool a_selectItem);
// True when the tree holds drainage elements (outlets); false for none.
bool tiTreeHasDrainageData(const HydroTree *a_tree);
// The basins of each outlet, outlet by outlet.
void tiGetOutlets(const HydroTree *a_tree, std::vector<DrainageUnit *> &a_objects, bool a_clear);

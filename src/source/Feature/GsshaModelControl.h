#pragma once
// What the coverage attribute functions read of the active GSSHA model: its
// job control options, its coverage and the first cell width of the active
// 2-D grid. Settable until the GSSHA model and the grids arrive; null or
// empty: none.
#include "zylng/geometry/Pt.h"

#include <functional>
#include <vector>

namespace zyl {
class coveragerec;
class ETreeItem;
} // namespace zyl

class functionrec;

struct gsshajobcontrolrecord {
    bool soilErosion = false;
    bool groundwater = false;
    // The job's groundwater elevation dataset on the 2-D grid, or none.
    functionrec *groundwaterElevation = nullptr;
};

// Where the active GSSHA project's output hydrographs are: its output
// hydrograph locations (from its coverage, else its storm-drain coverage),
// and its single outlet location.
struct gsshaoutputlocations {
    std::vector<Pt3d> locations;
    bool hasOutlet = false;
    Pt3d outlet;
};

namespace gssha {

class EModelControl {
  public:
    // False without an active GSSHA project; answered by the GSSHA models
    // when they arrive.
    static bool GetOutputLocations(gsshaoutputlocations &a_locations) {
        return OutputLocationsHook() && OutputLocationsHook()(a_locations);
    }
    static std::function<bool(gsshaoutputlocations &)> &OutputLocationsHook() {
        static std::function<bool(gsshaoutputlocations &)> hook;
        return hook;
    }
    static gsshajobcontrolrecord *GetActiveJobControl() { return ActiveJobControlSlot(); }
    static gsshajobcontrolrecord *&ActiveJobControlSlot() {
        static gsshajobcontrolrecord *active = nullptr;
        return active;
    }
    // The model's coverage, else the first GSSHA coverage of the program's list.
    static zyl::coveragerec *GetActiveCoverage();
    static zyl::coveragerec *&ActiveCoverageSlot() {
        static zyl::coveragerec *active = nullptr;
        return active;
    }
    // The model's storm-drain coverage, else the first GSSHA Storm Drain
    // coverage of the program's list.
    static zyl::coveragerec *GetActiveStDrainCoverage();
    static zyl::coveragerec *&ActiveStDrainCoverageSlot() {
        static zyl::coveragerec *active = nullptr;
        return active;
    }
    // The number of GSSHA models of the project; answered by the GSSHA
    // models when they arrive, 0 until then.
    static int GetNumModels() { return NumModelsHook() ? NumModelsHook()() : 0; }
    static std::function<int()> &NumModelsHook() {
        static std::function<int()> hook;
        return hook;
    }
    // Registers a dataset's item with the active model (without making one):
    // as an index map of the grid, or else as a continuous map. Nothing until
    // the GSSHA models install it.
    static std::function<void(zyl::ETreeItem *item, bool indexMap)> &RegisterMapHook() {
        static std::function<void(zyl::ETreeItem *, bool)> hook;
        return hook;
    }
};

// False when there is no active 2-D grid with x coordinates.
std::function<bool(double &)> &ActiveGridCellWidthHook();

} // namespace gssha

#pragma once

#include <functional>
#include <memory>

struct ContourListRec;
namespace zyl::dem {
class demrecord;
}

// Services of the contour subsystem that turning DEM contours into feature
// objects needs; empty hooks do nothing until that subsystem installs them.
struct DemContourFeatureHooks {
    // cnResetContourList: prepares the list for the current contour options;
    // false when it cannot be used, the list then freed.
    std::function<bool(std::unique_ptr<ContourListRec> &)> resetContourList;
    // cnCreateDemLineContours: fills the DEM's contour list with its line
    // contours; false when the user stopped it with Esc.
    std::function<bool(zyl::dem::demrecord &)> createDemLineContours;
    // cnJoinContourList: joins the list's segments into lines within the
    // tolerance and marks the list sorted.
    std::function<void(ContourListRec &, double)> joinContourList;
};
DemContourFeatureHooks &dmContourFeatureHooks();

// A new active coverage "new coverage" holding the active DEM's contour
// lines as arcs, built first when the DEM has none; nodes where exactly two
// of the new arcs meet become vertices.
void dmContoursToFeatures();

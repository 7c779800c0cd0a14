#pragma once
// Outlet points of a Drainage coverage and the drainage data that follows
// them. The drainage data (nodes, stream outlets, drainage units) is not here
// yet: its updates are hooks that its code installs; an empty hook does
// nothing.
#include <functional>

struct fpointrec;
namespace zyl {
class coveragerec;
}

constexpr int kOutletPointType = 5;

struct DrainageUpdateHooks {
    std::function<void(fpointrec *, zyl::coveragerec *)> updateDrainageNodeAtts;
    std::function<void(zyl::coveragerec *)> updateStreamOutlets;
    std::function<void(zyl::coveragerec *)> updateDrainageUnitsToPolygons;
};
DrainageUpdateHooks &feDrainageUpdateHooks();

// Makes the point an outlet point, or a generic one when it is an outlet
// already, then updates the drainage data of its coverage.
void feToggleOutletPoint(fpointrec *a_point);
void feUpdateDrainageNodeAtts(fpointrec *a_point, zyl::coveragerec *a_coverage);
void feUpdateStreamOutlets(zyl::coveragerec *a_coverage);
void feUpdateDrainageUnitsToPolygons(zyl::coveragerec *a_coverage);

// The contour services that turning DEM contours into feature objects uses,
// installed when the library loads.

#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourConstruction.h"
#include "shared/contours/cnContourList.h"
#include "shared/contours/cnContourOptions.h"
#include "source/terrain/dem/DemContoursToFeatures.h"

namespace {

// The DEM record's levels, refreshed from the DEM, in a new list.
bool cnResetDemContourList(std::unique_ptr<ContourListRec> &list) {
    cnSelectContourOptions(nullptr, cnGetGlobalContourOptions());
    if (!cnCreateContourList(list))
        return false;
    cnContourTolerance = (list->values.back().level - list->values.front().level) / 1e9;
    return true;
}

bool cnCreateDemLineContours(zyl::dem::demrecord &dem) {
    bool abort = false;
    cnContourDem(dem, abort);
    return !abort;
}

bool cnInstallDemContourFeatureHooks() {
    DemContourFeatureHooks &hooks = dmContourFeatureHooks();
    hooks.resetContourList = cnResetDemContourList;
    hooks.createDemLineContours = cnCreateDemLineContours;
    hooks.joinContourList = cnSortContours;
    return true;
}

const bool cnDemContourFeatureHooksInstalled = cnInstallDemContourFeatureHooks();

} // namespace

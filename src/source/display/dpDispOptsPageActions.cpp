#include "source/display/dpDispOptsPageActions.h"

#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourIntervals.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "source/Hydrology/LsLandTables.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"

#include <cmath>

std::string dpEditTinContourOptions(const dpRunDatasetContourOptions &runDialog) {
    tinrecord *tin = tnGetActiveTin();
    if (!tin)
        return "You nust define a TIN before setting its contour options";
    dpEditDatasetContourOptions(tin->vertices.scalarDatasets.GetActiveFunction(), false, runDialog);
    return {};
}

std::string dpEditDemContourOptions(const dpRunDatasetContourOptions &runDialog) {
    const auto dem = zyl::dem::GetActiveDem();
    if (!dem)
        return "You must define a DEM before setting its contour options";
    cnContourOptions &options = *cnGetGlobalContourOptions();
    cnUpdateContourIntervals(&options);
    options.name = dem->GetName();
    options.title = options.name + " Contour Options";
    // The dialog edits the DEM record itself, so OK leaves it in place.
    runDialog(options, false);
    return {};
}

std::function<bool()> &dpRunSoilTypeDispOptsHook() {
    static std::function<bool()> hook;
    return hook;
}

std::function<bool()> &dpRunLandUseDispOptsHook() {
    static std::function<bool()> hook;
    return hook;
}

std::string dpEditSoilTypeDisplay() {
    dpCollectSoilTypeIds();
    if (dpSoilTypeMap().empty())
        return "There are no soil group attributes to display";
    if (dpRunSoilTypeDispOptsHook())
        dpRunSoilTypeDispOptsHook()();
    return {};
}

std::string dpEditLandUseDisplay() {
    dpCollectLandUseIds();
    if (LsLandTableCount() <= 0 || dpLandUseMap().empty())
        return "There are no land use attributes to display";
    if (dpRunLandUseDispOptsHook())
        dpRunLandUseDispOptsHook()();
    return {};
}

int dpCountAccumulationIntervals(const std::array<double, 5> &values) {
    int count = 0;
    for (double value : values)
        if (std::fabs(value) >= 1e-6)
            ++count;
    return count;
}

std::string dpDrainageAreaUnitsLabel() {
    std::string label = "[";
    label += GetAreaUnitsText(displayAreaUnits);
    label += "]";
    return label;
}

void dpFreeActiveDemContours() {
    if (const auto dem = zyl::dem::GetActiveDem())
        dem->contours.reset();
}

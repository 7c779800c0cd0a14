#include "source/terrain/dem/ui/DemMergePrompt.h"

#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaUnits.h"
#include "shared/general/ui/gnValuePrompts.h"
#include "source/terrain/dem/DemMerge.h"

#include <cfloat>
#include <string>

namespace zyl {

std::shared_ptr<dem::demrecord>
dmMergeDems(const std::vector<std::shared_ptr<dem::demrecord>> &a_dems, bool a_addToList) {
    if (a_dems.empty())
        return {};
    double size = dmiMergeProposedCellSize(a_dems);
    GmProjection projection;
    LaLatlon::CurrentCoordSys().GetProjection(projection);
    const std::string prompt =
        "Enter the cell size for the merged DEM " + LaUnitAbbreviation(projection) + ":";
    if (!gnGetDoubleFromUser(&size, 3, 0.001, DBL_MAX, prompt.c_str(), "DEM Cell Size"))
        return {};
    return dmiMergeDemsAtCellSize(a_dems, size, a_addToList);
}

} // namespace zyl

#include "source/terrain/tin/tnContoursToCoverage.h"

#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourConstruction.h"
#include "shared/contours/cnContourList.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gnProgressScope.h"
#include "source/Feature/ContourListArcs.h"
#include "source/Feature/CoverageLookup.h"
#include "source/Feature/CoverageType.h"
#include "source/terrain/tin/tinrecord.h"
#include "zylng/geometry/geoms.h"

#include <vector>

namespace {

constexpr int kTinContourOptionsModule = 0;
constexpr int kGeneralCoverageType = 17;

// The activity of the active dataset at its active step, by vertex id - 1;
// empty when the dataset keeps none or does not cover every vertex.
std::vector<unsigned char> tnActiveDatasetActivity(tinrecord &a_tin, functionrec *a_dataset) {
    std::vector<float> values;
    std::vector<unsigned char> activity;
    if (!a_dataset ||
        !a_dataset->GetValuesAtTime(a_dataset->GetTime(a_dataset->GetActiveTimeStepIndex()), values,
                                    activity))
        return {};
    for (const vertexrec *vertex = a_tin.vertices.head; vertex; vertex = vertex->next)
        if (vertex->id < 1 || std::size_t(vertex->id) > activity.size())
            return {};
    return activity;
}

// Contours the TIN's active dataset with its contour options; false, the
// list freed, when there are no levels or the user stopped it.
bool tnBuildContourList(tinrecord &a_tin) {
    functionrec *dataset = a_tin.vertices.scalarDatasets.GetActiveFunction();
    cnSelectDatasetContourOptions(kTinContourOptionsModule, dataset);
    if (!cnCreateContourList(a_tin.contours))
        return false;
    const auto &levels = a_tin.contours->values;
    cnContourTolerance = (levels.back().level - levels.front().level) / 1e9;
    // Steady datasets keep no steps to read activity from: every vertex
    // then counts, as the drawing has it.
    const std::vector<unsigned char> activity = tnActiveDatasetActivity(a_tin, dataset);
    bool abort = false;
    cnContourTin(a_tin, abort, activity.empty() ? nullptr : activity.data());
    if (abort)
        a_tin.contours.reset();
    return a_tin.contours != nullptr;
}

} // namespace

void tnContoursToCoverage(tinrecord *tin, zyl::coveragerec &coverage) {
    if (!tin)
        return;
    gnProgressScope busy;
    busy.Start();
    if (!tin->contours) {
        if (!tin->vertices.head || !tin->triangles.head || !tin->visible ||
            !tnBuildContourList(*tin))
            return;
    }
    if (!tin->contours->sorted)
        cnSortContours(*tin->contours, gmXyTol());
    feActivateCoverage(&coverage, true, false);
    feContourListToArcs(coverage, *tin->contours);
}

void tnContoursToNewCoverage() {
    zyl::coveragerec *coverage = feNewCoverage(&feCoverageList(), true, nullptr, "new coverage");
    if (!coverage)
        return;
    feSetCoverageType(coverage, kGeneralCoverageType, false);
    tnContoursToCoverage(tnGetActiveTin(), *coverage);
}

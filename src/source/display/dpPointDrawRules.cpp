#include "source/display/dpPointDrawRules.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/flineutl.h"
#include "source/Feature/CoverageAtts.h"
#include "source/Feature/CoverageType.h"
#include "source/Feature/GsshaModelControl.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/fdGridGeometry.h"

namespace {

constexpr int kGsshaStormDrainCoverage = 28;
constexpr int kGsshaElevationCoverage = 3;
constexpr int kInletTypeColumn = 4;

bool IsInletCode(int code) { return code >= 1 && code <= 9; }

// The inlet code of an interior vertex from its arc's storm-drain data.
bool VertexInletCode(const fpointrec *vertex, int &code) {
    const farcrec *arc = vertex->coverage->arclist.FindArcWithPoint(vertex, false);
    if (!arc || !arc->atts)
        return false;
    size_t index = 0;
    for (const fpointptrrec *entry = arc->points; entry; entry = entry->next, ++index) {
        if (entry->fpoint != vertex)
            continue;
        if (index >= arc->atts->stormDrainInlets.size())
            return false;
        code = arc->atts->stormDrainInlets[index];
        return true;
    }
    return false;
}

// The dataset's value in its active step at the grid cell under (x, y);
// false outside the grid or when the step cannot be read.
bool GridDatasetValueUnder(const fdgridrecord &grid, const functionrec &dataset, const Pt3d &at,
                           double &value) {
    const fdcellrec *cell = fdFindCell(&grid, at.x, at.y);
    const int count = static_cast<int>(grid.cells.size());
    if (!cell || cell->id < 1 || cell->id > count)
        return false;
    const timesteprec *step = dataset.activeStep ? dataset.activeStep : dataset.StepAt(0);
    const std::unique_ptr<float[]> values = fnReadStepValues(&dataset, step, count, count, nullptr);
    if (!values)
        return false;
    value = values[static_cast<std::size_t>(cell->id - 1)];
    return true;
}

} // namespace

bool dpIsLinkBreakNode(const fpointrec *node) {
    if (!node->node || !node->node->atts)
        return false;
    if (node->node->atts->type == 1)
        return true;
    int streams = 0;
    for (const farcptrrec *entry = node->node->arclist; entry; entry = entry->next)
        if (feArcIsStream(entry->farc))
            ++streams;
    return streams > 2;
}

bool dpIsStormDrainInlet(const fpointrec *point) {
    if (!point->coverage || feGetCoverageType(point->coverage) != kGsshaStormDrainCoverage)
        return false;
    int code = 0;
    if (point->node && point->node->atts)
        return cov::Atts(point->coverage).GetPtNodeAtt(point->node->id, kInletTypeColumn, code) &&
               IsInletCode(code);
    if (point->node)
        return false;
    return VertexInletCode(point, code) && IsInletCode(code);
}

zyl::displayattribute *dpGsshaElevationSymbol(const fpointrec *point) {
    const fdgridrecord *grid = fdCurrentGrid;
    if (!point->coverage || feGetCoverageType(point->coverage) != kGsshaElevationCoverage || !grid)
        return nullptr;
    const functionrec *dataset = nullptr;
    zyl::displayattribute *symbol = nullptr;
    if (g_gridelevatt.on) {
        dataset = grid->scalarlist.GetDisplayedFunction();
        symbol = &g_gridelevatt;
    } else if (g_gwelevatt.on && gssha::EModelControl::GetActiveJobControl()) {
        dataset = gssha::EModelControl::GetActiveJobControl()->groundwaterElevation;
        symbol = &g_gwelevatt;
    }
    double value = 0;
    if (!dataset || !GridDatasetValueUnder(*grid, *dataset, point->loc, value) ||
        !(value < point->loc.z))
        return nullptr;
    return symbol;
}

#include "source/Main/ui/TinCommands.h"

#include "shared/feature/coveragerec.h"
#include "source/Feature/TinBoundaryToArcs.h"
#include "source/Main/frMouseTracking.h"
#include "source/terrain/dem/ui/DlgConvertTin2Dem.h"
#include "source/terrain/tin/bkBreaklines.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnContoursToCoverage.h"
#include "source/terrain/tin/tnCorrectSplitFlow.h"
#include "source/terrain/tin/tnInterpolateFromTin.h"
#include "source/terrain/tin/tnRefineFlatTriangles.h"
#include "source/terrain/tin/tnSmoothDataset.h"
#include "source/terrain/tin/tnSmoothFlatTriangles.h"
#include "source/terrain/tin/tnSmoothPits.h"
#include "source/terrain/tin/tnWholeTinCommands.h"
#include "source/terrain/tin/ui/DlgMergeTins.h"
#include "source/terrain/tin/ui/DlgTransformTin.h"
#include "source/terrain/tin/ui/tnFilterCommand.h"
#include "source/terrain/tin/ui/tnInterpolateToTinCommand.h"

#include <functional>
#include <vector>

namespace {

using zyl::CommandTailStep;

bool tcActiveTinExists() { return tnGetActiveTin() != nullptr; }

bool tcActiveTinHasTriangles() {
    const tinrecord *tin = tnGetActiveTin();
    return tin && tin->triangles.head;
}

bool tcActiveTinHasContours() {
    const tinrecord *tin = tnGetActiveTin();
    return tin && tin->contours;
}

bool tcMoreThanOneTin() { return tnTinList().count > 1; }

bool tcCoverageTakesTinElevations() {
    const zyl::coveragerec *coverage = feGetActiveCoverage();
    return coverage && coverage->pointlist.numfpoints + coverage->NumNodes() > 0 &&
           tcActiveTinExists();
}

// A command of the TIN menus: its operation, when it is enabled, whether
// mouse tracking is paused around it and the refresh run after it.
struct TinCommand {
    int id;
    std::function<bool()> run;
    bool (*enabled)();
    bool pauseTracking = false;
    std::vector<CommandTailStep> tail = {};
};

// Runs the operation, answering true for one that has no failure to report.
std::function<bool()> tcAlways(void (*operation)()) {
    return [operation] {
        operation();
        return true;
    };
}

const std::vector<CommandTailStep> kTinRedrawnAndModified = {
    {CommandTailStep::DisplayGroup, 97}, {CommandTailStep::Redraw}, {CommandTailStep::Modified}};

} // namespace

void RegisterTinCommands(zyl::CommandRouter &router) {
    const std::vector<TinCommand> commands = {
        {40259, tcAlways(zyl::tnRunMergeDialog), tcActiveTinExists},
        {40176, tcAlways(tnFillPolygons), tcActiveTinExists},
        {40282, tcAlways(tnFilterCommand), tcActiveTinExists},
        {40364, tcAlways(tnCorrectSplitFlow), tcActiveTinHasTriangles, false,
         kTinRedrawnAndModified},
        {40186, tcAlways(tnSmoothActiveDataset), tcActiveTinExists},
        {32769, tcAlways(tnMapElevations), tcActiveTinExists},
        {40191, tcAlways(zyl::tnRunTransformDialog), tcActiveTinExists},
        {40484,
         [] {
             tnSmoothPits();
             tnFreeTinContours(tnGetActiveTin());
             return true;
         },
         tcActiveTinExists, false, kTinRedrawnAndModified},
        {40195, tcAlways(bkInsertBreaklinesCommand), tcActiveTinExists, true},
        {40196, tcAlways(tnOptimizeTriangulationCommand), tcActiveTinExists},
        {40481,
         [] {
             if (!tcActiveTinHasTriangles())
                 return false;
             tnSmoothFlatTriangles();
             tnRefineFlatTriangles();
             tnFreeTinContours(tnGetActiveTin());
             return true;
         },
         tcActiveTinExists, true, kTinRedrawnAndModified},
        {40202, tnInterpolateToTinCommand, tcMoreThanOneTin},
        {41591,
         [] {
             tnInterpolateToCoverage(feGetActiveCoverage());
             return true;
         },
         tcCoverageTakesTinElevations},
        {40205, tcAlways(tnContoursToNewCoverage), tcActiveTinHasContours},
        {40206, tcAlways(feTinBoundaryToArcs), tcActiveTinExists, true},
        {40207, tcAlways(zyl::dem::tnRunConvertTinToDem), tcActiveTinExists, true},
    };
    for (const TinCommand &command : commands) {
        router
            .on(command.id,
                [run = command.run, pause = command.pauseTracking](int) {
                    if (pause)
                        frPauseMouseTracking();
                    const bool done = run();
                    if (pause)
                        frResumeMouseTracking();
                    return done;
                })
            .update([enabled = command.enabled](int, zyl::CCmdUI &ui) { ui.Enable(enabled()); })
            .tail(command.tail);
    }
}

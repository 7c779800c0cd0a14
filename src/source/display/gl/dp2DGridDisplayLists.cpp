#include "source/display/gl/dp2DGridDisplayLists.h"

#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "source/Feature/GsshaModelControl.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/gl/dpDisplayCallbacks.h"
#include "source/gssha/gsGridCellClasses.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/grid2d/gl/fdGridContourDrawing.h"
#include "source/terrain/grid2d/gl/fdGridItemDrawing.h"
#include "source/terrain/grid2d/gl/sbDrawStreamBoundary.h"

#include <functional>

namespace {

bool dpGridFrameShown(const fdgridframe *frame) {
    return frame && frame->grid && frame->grid->visible && !frame->grid->cells.empty();
}

// The current frame first, then (for the items that show every grid) the
// further frames whose grids have cells.
std::vector<fdgridframe *> dpFramesToDraw(bool everyFrame) {
    std::vector<fdgridframe *> frames;
    fdgridframe *current = fdSetCurrentGridFrame(nullptr);
    if (dpGridFrameShown(current))
        frames.push_back(current);
    if (everyFrame)
        for (fdgridframe *frame : fdGridFrameList())
            if (frame != current && dpGridFrameShown(frame))
                frames.push_back(frame);
    return frames;
}

// A list drawn for the frames while its attribute is on; a draw that was
// stopped with Escape makes the callback report it.
grDisplayCallback dpGridList(const std::string &name, const zyl::displayattribute &attribute,
                             bool everyFrame,
                             const std::function<void(fdgridframe *, bool &)> &draw) {
    return [name, &attribute, everyFrame, draw](long) {
        const std::vector<fdgridframe *> frames = dpFramesToDraw(everyFrame);
        bool aborted = false;
        dpRunNamedList(name, attribute.on && !frames.empty(), [&] {
            for (fdgridframe *frame : frames)
                if (!aborted)
                    draw(frame, aborted);
        });
        return aborted ? 1 : 0;
    };
}

// Items that cannot be stopped.
std::function<void(fdgridframe *, bool &)> dpUnstoppable(void (*draw)(const fdgridframe *)) {
    return [draw](fdgridframe *frame, bool &) { draw(frame); };
}

int dpGridContoursCallback(long) {
    fdgridframe *frame = fdSetCurrentGridFrame(nullptr);
    const functionrec *dataset =
        dpGridFrameShown(frame) ? frame->grid->scalarlist.GetActiveFunction() : nullptr;
    bool aborted = false;
    dpRunNamedList("2Dgridcontours", dataset && dataset->GetNumTimeSteps() > 0,
                   [&] { fdDrawGridContours(frame, aborted); });
    return aborted ? 1 : 0;
}

int dpGridStreamBoundaryCallback(long) {
    fdgridframe *frame = fdSetCurrentGridFrame(nullptr);
    dpRunNamedList("2DgridStreamBoundary",
                   g_2Dgridstreamboundaryatt.on && dpGridFrameShown(frame) &&
                       gssha::EModelControl::GetActiveCoverage(),
                   [&] { fdDrawStreamBoundary(frame); });
    return 0;
}

void dpDrawEmbankmentEdges(fdgridframe *frame, bool &) {
    const auto &pairs = gssha::GridCellClassServices().embankmentCellPairs;
    if (pairs)
        fdDrawCellPairEdges(frame, pairs());
}

} // namespace

const std::vector<std::pair<std::string, grDisplayCallback>> &dp2DGridDisplayCallbacks() {
    static const std::vector<std::pair<std::string, grDisplayCallback>> callbacks = {
        {"2Dgridcontours", dpGridContoursCallback},
        {"2DGridDisplayCells",
         dpGridList("2DGridDisplayCells", g_2Dgridcellatt, true, fdDrawGridCellsItem)},
        {"2DGridBoundary", dpGridList("2DGridBoundary", g_2Dgridboundaryatt, true,
                                      [](fdgridframe *frame, bool &aborted) {
                                          fdDrawGridBoundaryItem(frame, aborted);
                                      })},
        {"2DGridNodes",
         dpGridList("2DGridNodes", g_2Dgridnodeatt, true, dpUnstoppable(fdDrawNodes))},
        {"2DInactiveGridDisplayCells",
         dpGridList("2DInactiveGridDisplayCells", g_2Dgridinactivecellatt, true,
                    dpUnstoppable(fdDrawInactiveCells))},
        {"2DGridEmbankmentEdges", dpGridList("2DGridEmbankmentEdges", g_2Dgridembankmentedgesatt,
                                             false, dpDrawEmbankmentEdges)},
        {"2Dgridwetlandcells", dpGridList("2Dgridwetlandcells", g_2Dgridwetlandcellsatt, false,
                                          dpUnstoppable(fdDrawWetlandCells))},
        {"2DgridDepressionMaskcells",
         dpGridList("2DgridDepressionMaskcells", g_2DgridDepressionMaskCellsAtt, false,
                    dpUnstoppable(fdDrawDepressionCells))},
        {"2Dgridlakecellsminarea", dpGridList("2Dgridlakecellsminarea", g_2Dgridlakecellsattminarea,
                                              false, dpUnstoppable(fdDrawLakeMinCells))},
        {"2Dgridlakecellsinitarea",
         dpGridList("2Dgridlakecellsinitarea", g_2Dgridlakecellsattinitarea, false,
                    dpUnstoppable(fdDrawLakeInitCells))},
        {"2Dgridlakecellsmaxarea", dpGridList("2Dgridlakecellsmaxarea", g_2Dgridlakecellsattmaxarea,
                                              false, dpUnstoppable(fdDrawLakeMaxCells))},
        {"2DGridFlowVectors", dpGridList("2DGridFlowVectors", g_2Dgridflowvectorsatt, false,
                                         dpUnstoppable(fdDrawFlowVectors))},
        {"2DGridDigitalDams", dpGridList("2DGridDigitalDams", g_2Dgriddigitaldamsatt, false,
                                         dpUnstoppable(fdDrawDigitalDams))},
        {"2DgridStreamBoundary", dpGridStreamBoundaryCallback},
    };
    return callbacks;
}

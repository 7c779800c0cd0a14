#include "source/display/gl/dp2DGridDisplayLists.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/contours/gl/cnFillIndexMapCells.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "shared/feature/coveragerec.h"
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

// A grid with cells: its cell array holds cells and its frame's geometry
// (the lattice) is built.
bool dpGridFrameHasCells(const fdgridframe *frame) {
    return frame && frame->grid && frame->grid->visible && !frame->grid->cells.empty() &&
           frame->latticeRows > 0 && frame->latticeCols > 0;
}

bool dpGridFrameHasCellArray(const fdgridframe *frame) {
    return frame && frame->grid && frame->grid->visible && !frame->grid->cells.empty();
}

// The current frame when it qualifies, then the other frames of the
// shown-grid list that do.
std::vector<fdgridframe *> dpFramesToDraw(bool everyFrame, bool (*qualifies)(const fdgridframe *)) {
    std::vector<fdgridframe *> frames;
    fdgridframe *current = fdSetCurrentGridFrame(nullptr);
    if (qualifies(current))
        frames.push_back(current);
    if (everyFrame)
        for (fdgridframe *frame : fdGridFrameList())
            if (frame != current && qualifies(frame))
                frames.push_back(frame);
    return frames;
}

bool dpActiveGridHasCells() { return dpGridFrameHasCells(fdSetCurrentGridFrame(nullptr)); }

// A list drawn for the frames while its gate holds; a draw that was stopped
// with Escape makes the callback report it.
grDisplayCallback dpGridList(const std::string &name, const std::function<bool()> &shown,
                             const std::function<std::vector<fdgridframe *>()> &frames,
                             const std::function<void(fdgridframe *, bool &)> &draw) {
    return [name, shown, frames, draw](long) {
        bool aborted = false;
        dpRunNamedList(name, shown(), [&] {
            for (fdgridframe *frame : frames())
                if (!aborted)
                    draw(frame, aborted);
        });
        return aborted ? 1 : 0;
    };
}

// Shown while the attribute is on; drawn for the current frame and the
// listed ones whose grids have cells.
grDisplayCallback dpEveryGridList(const std::string &name, const zyl::displayattribute &attribute,
                                  const std::function<void(fdgridframe *, bool &)> &draw) {
    return dpGridList(
        name, [&attribute] { return attribute.on; },
        [] { return dpFramesToDraw(true, dpGridFrameHasCells); }, draw);
}

// Shown while the attribute is on and the active grid has cells; drawn for
// the current frame.
grDisplayCallback dpActiveGridList(const std::string &name, const zyl::displayattribute &attribute,
                                   const std::function<void(fdgridframe *, bool &)> &draw) {
    return dpGridList(
        name, [&attribute] { return attribute.on && dpActiveGridHasCells(); },
        [] { return dpFramesToDraw(false, dpGridFrameHasCells); }, draw);
}

// The GSSHA cell classes that follow the coverage's polygons: shown only
// while the active coverage has polygons.
grDisplayCallback dpPolygonCellsList(const std::string &name,
                                     const zyl::displayattribute &attribute,
                                     void (*draw)(const fdgridframe *)) {
    return dpGridList(
        name,
        [&attribute] {
            const zyl::coveragerec *coverage = feGetActiveCoverage();
            return coverage && coverage->polylist.list && attribute.on && dpActiveGridHasCells();
        },
        [] { return dpFramesToDraw(false, dpGridFrameHasCells); },
        [draw](fdgridframe *frame, bool &) { draw(frame); });
}

// Items that cannot be stopped.
std::function<void(fdgridframe *, bool &)> dpUnstoppable(void (*draw)(const fdgridframe *)) {
    return [draw](fdgridframe *frame, bool &) { draw(frame); };
}

// The grid's active dataset has contour options (its own, else the general
// record) whose contours are shown.
bool dpGridContoursShown(const fdgridframe *frame) {
    return cnDatasetContoursShown(frame->grid->scalarlist.GetActiveFunction());
}

bool dpGridDatasetIsIndexMap(const fdgridframe *frame) {
    const functionrec *dataset = frame->grid->scalarlist.GetActiveFunction();
    return dynamic_cast<const zyl::ETreeItemIndexMap *>(dataset->treeItem) != nullptr;
}

// The active grid's contours (an index map's cells filled in its colours),
// then each listed grid's drawn while it is
// made the active grid.
int dpGridContoursCallback(long) {
    fdgridframe *current = fdSetCurrentGridFrame(nullptr);
    const bool activeQualifies = dpGridFrameHasCells(current) && dpGridContoursShown(current);
    std::vector<fdgridframe *> listed;
    for (fdgridframe *frame : fdGridFrameList())
        if (frame != current && dpGridFrameHasCells(frame) && dpGridContoursShown(frame))
            listed.push_back(frame);
    bool aborted = false;
    dpRunNamedList("2Dgridcontours", activeQualifies || !listed.empty(), [&] {
        if (activeQualifies && dpGridDatasetIsIndexMap(current))
            cnFillIndexMapCells();
        else if (activeQualifies)
            fdDrawGridContours(current, aborted);
        fdgridrecord *previousGrid = fdCurrentGrid;
        for (fdgridframe *frame : listed) {
            if (aborted)
                break;
            fdCurrentGrid = frame->grid;
            fdSetCurrentGridFrame(frame);
            fdDrawGridContours(frame, aborted);
            fdSetCurrentGridFrame(current);
            fdCurrentGrid = previousGrid;
        }
    });
    return aborted ? 1 : 0;
}

int dpGridStreamBoundaryCallback(long) {
    fdgridframe *frame = fdSetCurrentGridFrame(nullptr);
    dpRunNamedList("2DgridStreamBoundary",
                   feGetActiveCoverage() && gssha::EModelControl::GetActiveCoverage() &&
                       g_2Dgridstreamboundaryatt.on && dpActiveGridHasCells(),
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
         dpEveryGridList("2DGridDisplayCells", g_2Dgridcellatt, fdDrawGridCellsItem)},
        {"2DGridBoundary", dpEveryGridList("2DGridBoundary", g_2Dgridboundaryatt,
                                           [](fdgridframe *frame, bool &aborted) {
                                               fdDrawGridBoundaryItem(frame, aborted);
                                           })},
        {"2DGridNodes",
         dpEveryGridList("2DGridNodes", g_2Dgridnodeatt, dpUnstoppable(fdDrawNodes))},
        // No geometry test: a grid whose cell array is filled is drawn.
        {"2DInactiveGridDisplayCells",
         dpGridList(
             "2DInactiveGridDisplayCells", [] { return g_2Dgridinactivecellatt.on; },
             [] { return dpFramesToDraw(true, dpGridFrameHasCellArray); },
             dpUnstoppable(fdDrawInactiveCells))},
        {"2DGridEmbankmentEdges",
         dpActiveGridList("2DGridEmbankmentEdges", g_2Dgridembankmentedgesatt,
                          dpDrawEmbankmentEdges)},
        {"2Dgridwetlandcells",
         dpPolygonCellsList("2Dgridwetlandcells", g_2Dgridwetlandcellsatt, fdDrawWetlandCells)},
        {"2DgridDepressionMaskcells",
         dpPolygonCellsList("2DgridDepressionMaskcells", g_2DgridDepressionMaskCellsAtt,
                            fdDrawDepressionCells)},
        {"2Dgridlakecellsminarea",
         dpPolygonCellsList("2Dgridlakecellsminarea", g_2Dgridlakecellsattminarea,
                            fdDrawLakeMinCells)},
        {"2Dgridlakecellsinitarea",
         dpPolygonCellsList("2Dgridlakecellsinitarea", g_2Dgridlakecellsattinitarea,
                            fdDrawLakeInitCells)},
        {"2Dgridlakecellsmaxarea",
         dpPolygonCellsList("2Dgridlakecellsmaxarea", g_2Dgridlakecellsattmaxarea,
                            fdDrawLakeMaxCells)},
        {"2DGridFlowVectors", dpActiveGridList("2DGridFlowVectors", g_2Dgridflowvectorsatt,
                                               dpUnstoppable(fdDrawFlowVectors))},
        {"2DGridDigitalDams", dpActiveGridList("2DGridDigitalDams", g_2Dgriddigitaldamsatt,
                                               dpUnstoppable(fdDrawDigitalDams))},
        {"2DgridStreamBoundary", dpGridStreamBoundaryCallback},
    };
    return callbacks;
}

#include "source/display/gl/dpSelectionHighlights.h"

#include "shared/datasets/Gages.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "shared/graphics/gl/grRasterState.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/MapDrawObjects.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/display/gl/dpHighlightPrimitives.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/tin/tinrecord.h"

#include <cstddef>

namespace {

constexpr int kTwoDGridModule = 6;
// The point highlight of a drawing object's handle.
constexpr int kHandleHighlightSize = 7;

void HighlightSelectedTinElements() {
    for (int i = 0; i < seCountSelectedNodes(); ++i)
        dpHighlightVertex(seSelectedNode(i));
    for (int i = 0; i < seCountSelectedTriangles(); ++i)
        dpHighlightTriangle(seSelectedTriangle(i));
}

void HighlightCoverageSelections(const zyl::coveragerec &coverage) {
    dpHighlightSelectedFeaturePoints(coverage);
    for (const farcrec *arc = coverage.arclist.list; arc; arc = arc->next)
        if (arc->selected && arc->visible)
            dpHighlightArc(arc);
    for (const fpolyrec *polygon = coverage.polylist.list; polygon; polygon = polygon->next)
        if (polygon->selected && polygon->visible)
            dpHighlightPolygon(polygon);
}

// Inactive cells are marked only while inactive cells are displayed.
void MarkSelectedGridCells(bool erase) {
    const fdgridrecord *grid = fdGetActiveGrid();
    if (!grid)
        return;
    for (std::size_t cell = 0; cell < grid->cells.size(); ++cell) {
        const fdcellrec *record = grid->cells[cell];
        if (record->selected && (record->active || g_2Dgridinactivecellatt.on))
            dpMarkGridCell(*grid, static_cast<int>(cell) + 1, erase);
    }
}

void HighlightSelectedGridNode() {
    const fdgridrecord *grid = fdGetActiveGrid();
    if (!grid)
        return;
    for (std::size_t node = 0; node < grid->nodes.size(); ++node)
        if (grid->nodes[node]->selected) {
            dpHighlightGridNode(*grid, static_cast<int>(node) + 1);
            return;
        }
}

// Outlets whose icon is placed, with the symbol of their element's kind.
void HighlightSelectedOutlets() {
    HydroTree *tree = tiGetActiveTree();
    for (const Terminus *outlet : g_seloutletlist.Items()) {
        if (!outlet->hasIconPos)
            continue;
        const TreeNode *node = tree ? tree::FindTreeNode(&tree->root, outlet) : nullptr;
        const int kind = node && node->object ? node->object->outletKind : 0;
        dpHighlightTreeSymbol(dpOutletTreeAttribute(*outlet, kind), outlet->iconPos);
    }
}

// The basin outlines only while the active TIN with its drainage is shown.
void HighlightSelectedBasins() {
    const tinrecord *tin = tnGetActiveTin();
    const bool outlines = tin && tin->visible && flHasDrainageData(*tin);
    for (const DrainageUnit *basin : g_selbasinlist.Items()) {
        dpHighlightTreeSymbol(g_basintreeatt, basin->iconPos);
        if (outlines)
            dpHighlightBasinOutline(*basin);
    }
}

void HighlightSelectedDiversions() {
    for (const diversionrec *diversion : g_seldiversionlist.Items())
        dpHighlightTreeSymbol(g_diversiontreeatt, diversion->iconPos);
}

void HighlightSelectedLineVertices(const MapDrawObject &line) {
    for (const MapLineVertex &vertex : line.vertices)
        if (line.selected || vertex.selected)
            dpHighlightPoint(vertex.location, kHandleHighlightSize);
}

// Everything waits on the map-line switch; rectangles, ovals and texts also
// on their own.
void HighlightSelectedDrawingObjects() {
    if (!g_displaymapline)
        return;
    for (const MapDrawObject &line : g_maplines)
        HighlightSelectedLineVertices(line);
    for (const MapDrawObject &shape : g_maprects) {
        const bool shown = shape.kind == MapOvalKind ? g_displaymapoval : g_displaymaprect;
        if (shape.selected && shown)
            dpHighlightDrawingObjectHandles(shape);
    }
    if (g_displaymaptext)
        for (const MapDrawObject &text : g_maptexts)
            if (text.selected)
                dpHighlightDrawingObjectText(text);
}

} // namespace

void dpHighlightSelectedFeaturePoints(const zyl::coveragerec &coverage) {
    for (const fpointrec *first : {coverage.nodelist.list, coverage.pointlist.list})
        for (const fpointrec *point = first; point; point = point->next)
            if (point->selected && point->visible)
                dpHighlightFeaturePoint(point);
}

void dpBuildSelectionList() {
    const bool depthWritesWereOff = grSetDepthWrite(false);
    HighlightSelectedTinElements();
    for (const auto &string : seVertexStrings())
        dpDrawVertexString(string);
    HighlightSelectedOutlets();
    HighlightSelectedBasins();
    HighlightSelectedDiversions();
    if (const zyl::coveragerec *coverage = feGetActiveCoverage())
        HighlightCoverageSelections(*coverage);
    if (frameGetCurrentModule() == kTwoDGridModule)
        MarkSelectedGridCells(false);
    HighlightSelectedGridNode();
    for (const gagerec &gage : gaGages().gages)
        if (gage.selected)
            dpHighlightGage(gage);
    HighlightSelectedDrawingObjects();
    grSetDepthWrite(depthWritesWereOff);
}

void dpToggleSelectionHighlights() {
    HighlightSelectedTinElements();
    for (const auto &string : seVertexStrings())
        dpRestoreVertexString(string);
    for (const zyl::coveragerec *coverage = feCoverageList().list; coverage;
         coverage = coverage->next)
        if (coverage->visible)
            HighlightCoverageSelections(*coverage);
    MarkSelectedGridCells(true);
    HighlightSelectedGridNode();
}

#include "source/display/gl/dpSelectionHighlights.h"

#include "shared/datasets/Gages.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "shared/graphics/gl/grRasterState.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/gl/dpHighlightPrimitives.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/grid2d/fdActiveGrid.h"

#include <cstddef>

namespace {

constexpr int kTwoDGridModule = 6;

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
    if (const zyl::coveragerec *coverage = feGetActiveCoverage())
        HighlightCoverageSelections(*coverage);
    if (frameGetCurrentModule() == kTwoDGridModule)
        MarkSelectedGridCells(false);
    HighlightSelectedGridNode();
    for (const gagerec &gage : gaGages().gages)
        if (gage.selected)
            dpHighlightGage(gage);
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

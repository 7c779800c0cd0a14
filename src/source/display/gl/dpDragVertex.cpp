#include "source/display/gl/dpDragVertex.h"

#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/contours/cnFreeContourLists.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/general/gen_messages.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/dpVertexDragRules.h"
#include "source/display/gl/dpDragLoop.h"
#include "source/display/gl/dpHighlightPrimitives.h"
#include "source/display/seSelectionLists.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnInsertVertex.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/vrVertexDatasets.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kVertexDragTerrainModule = 0;
constexpr int kVertexDragScatterModule = 7;

struct DraggedVertexBand {
    int symbol = 0;
    int size = 5;
    std::vector<const vertexrec *> neighbours;
};

std::vector<const vertexrec *> VertexNeighbours(vertexrec *vertex) {
    std::vector<const vertexrec *> neighbours;
    for (trianglenode *node = vertex->triangles; node; node = node->next)
        for (int i = 0; i < 3; ++i) {
            const vertexrec *corner = trCorner(node->triangle, i);
            // Each edge once: drawn twice in exclusive-or it would vanish.
            if (corner != vertex &&
                std::find(neighbours.begin(), neighbours.end(), corner) == neighbours.end())
                neighbours.push_back(corner);
        }
    return neighbours;
}

Pt3d DraggedVertexPoint(const vertexrec *vertex) { return {vertex->x, vertex->y, vertex->z}; }

// The symbol and the edges to the neighbours: in exclusive-or mode, or in the
// background colour to erase them.
void DrawVertexBand(const vertexrec *vertex, const DraggedVertexBand &band, bool erase) {
    const int logicOp = grSetLogicOp(erase ? 0 : 1);
    dpSetDragBandColour(g_trianglesatt, erase);
    grSetLineStyle(g_trianglesatt.u.line.style, g_trianglesatt.u.line.width);
    for (const vertexrec *neighbour : band.neighbours) {
        grMoveTo3DPoint(DraggedVertexPoint(vertex));
        grLineTo3DPoint(DraggedVertexPoint(neighbour));
    }
    dpSetDragBandColour(g_unlockverticesatt, erase);
    grDrawPointSymbol(DraggedVertexPoint(vertex), band.symbol, band.size);
    grSetLogicOp(logicOp);
}

bool IsElevationDatasetCurrent(const vertexset &vertices) {
    const functionrec *current = vertices.scalarDatasets.GetActiveFunction();
    return !current || current == vertices.scalarDatasets.GetDisplayedFunction();
}

void MakeOnlySelectedVertex(vertexrec *vertex) {
    for (int i = 0; i < seCountSelectedNodes(); ++i)
        dpHighlightVertex(seSelectedNode(i));
    grFlush();
    while (seCountSelectedNodes() > 0)
        seToggleSelectedNode(seSelectedNode(0));
    seToggleSelectedNode(vertex);
}

bool AnotherVertexAt(const vertexrec *vertex, const vertexset &vertices) {
    for (const vertexrec *other = vertices.head; other; other = other->next)
        if (other != vertex && gmEqualPointsXY(other->x, other->y, vertex->x, vertex->y))
            return true;
    return false;
}

void RebuildTinElevations(tinrecord &tin, const vertexrec *vertex) {
    vrBuildVertexElevationFunction(tin.vertices, tin.vertices.scalarDatasets, &tin, nullptr);
    fnSetTimeRangeOfActive(vertex->z);
    tnFreeTinContours(&tin);
}

// The TIN's caches and triangulation after the drop.
void SettleDroppedTinVertex(tinrecord &tin, vertexrec *vertex) {
    if (AnotherVertexAt(vertex, tin.vertices)) {
        gnShowMessage(gnMessageInformation, "Error: vertex already exists at that location.",
                      false);
        return;
    }
    if (vertex->triangles) {
        tnFreeTinContours(&tin);
        cnClearTinContourLabels();
        return;
    }
    bool notFound = true;
    trianglerec *triangle = tnFindTriangleLinear(tin.triangles, vertex->x, vertex->y, notFound);
    if (notFound || !triangle) {
        RebuildTinElevations(tin, vertex);
        return;
    }
    const auto &ask = gnGetMessageHooks().askOkCancel;
    if (ask && ask("Moving the vertex will put it in the triangulation.  do you want to insert it "
                   "into triangulation?",
                   true)) {
        dpRaiseContourMaximumTo(vertex->z);
        RebuildTinElevations(tin, vertex);
        tnInsertVertexAndOptimize(tin.vertices, tin.triangles, vertex, triangle, false, &tin);
    }
}

} // namespace

void dpDragVertex(vertexrec *vertex, bool snap) {
    if (!vertex)
        return;
    GlDrawStateSaver saver;
    saver.Set(0, 3, false);
    if (vertex->locked) {
        gnShowMessage(gnMessageInformation, "Error: vertex must be unlocked before Dragging it.",
                      true);
        return;
    }
    const int module = frameGetCurrentModule();
    scatterrec *scatter = module != kVertexDragTerrainModule ? scActiveScatterSet : nullptr;
    tinrecord *tin = scatter ? nullptr : tnGetActiveTin();
    const vertexset *vertices = scatter ? &scatter->vertices : tin ? &tin->vertices : nullptr;
    if (!vertices || !IsElevationDatasetCurrent(*vertices)) {
        gnShowMessage(gnMessageInformation,
                      "May not drag vertex unless current function is elevation function.", true);
        return;
    }
    MakeOnlySelectedVertex(vertex);

    DraggedVertexBand band;
    band.neighbours = VertexNeighbours(vertex);
    // Scatter sets carry no symbol of their own yet: the scatter module draws
    // the default one.
    if (module != kVertexDragScatterModule) {
        band.symbol = g_unlockverticesatt.u.symbol.symbolid;
        band.size = g_unlockverticesatt.u.symbol.size;
    }
    DrawVertexBand(vertex, band, true);
    grFlush();

    dpDragTarget target;
    target.start = DraggedVertexPoint(vertex);
    target.snap = snap;
    target.accepts = [vertex](const Pt3d &location) {
        return !vertex->triangles || !dpWouldFoldTriangles(*vertex, location.x, location.y);
    };
    target.moveTo = [vertex](const Pt3d &location) {
        vertex->x = location.x;
        vertex->y = location.y;
        vertex->z = location.z;
    };
    target.drawBand = [vertex, &band] {
        DrawVertexBand(vertex, band, false);
        dpRaiseContourMaximumTo(vertex->z);
    };
    dpFollowDrag(target);

    if (module == kVertexDragTerrainModule && tin) {
        SettleDroppedTinVertex(*tin, vertex);
        dpSetDisplayFlag(97, true);
    } else {
        dpSetDisplayFlag(99, true);
    }
    RequestGraphicsRefresh();
}

#include "source/terrain/tin/vrDeleteVertices.h"

#include "shared/general/gen_messages.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/general/gnProgressBar.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnOptions.h"
#include "source/terrain/tin/vrNeighbourRings.h"
#include "source/terrain/tin/vrVertexDatasets.h"

#include <vector>

namespace {

constexpr int kDeleteVerticesTinDisplayFlag = 97;
constexpr int kDeleteVerticesDatasetDisplayFlag = 99;

bool delIsHeldByDrainage(const vertexrec *vertex) {
    const auto &held = vrHasStreamsOrOutletsHook();
    return held && held(vertex);
}

void delUnselect(vertexrec *vertex) {
    if (seIsNodeSelected(vertex))
        seToggleSelectedNode(vertex);
}

void delDeleteTrianglesOf(vertexrec *vertex, trianglelist &triangles) {
    while (vertex->triangles) {
        trianglerec *t = vertex->triangles->triangle;
        tnRemoveTriangleAdjacency(t);
        trDeleteTriangle(triangles, t);
    }
}

// Without refilling: the triangles of the selected vertices go, then the
// vertices that drainage does not hold. Answers whether any was deleted.
bool delDeleteWithoutFilling(vertexset &vertices, trianglelist &triangles,
                             const std::vector<vertexrec *> &selected, tinrecord *tin,
                             gnProgressBar &progress, bool &kept) {
    vrSetAllVertexMarks(vertices, 0);
    for (trianglerec *t = triangles.head; t; t = t->next)
        t->mark = 0;
    for (vertexrec *v : selected)
        for (trianglenode *n = v->triangles; n; n = n->next)
            n->triangle->mark = 1;
    for (trianglerec *t = triangles.head; t;) {
        trianglerec *next = t->next;
        if (t->mark) {
            for (int corner = 0; corner < 3; ++corner)
                trCorner(t, corner)->mark = 1;
            tnRemoveTriangleAdjacency(t);
            trDeleteTriangle(triangles, t);
        }
        t = next;
    }
    bool deleted = false;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        vertexrec *v = selected[i];
        if (delIsHeldByDrainage(v)) {
            kept = true;
        } else {
            delUnselect(v);
            vrUnlinkVertex(vertices, v, tin, false);
            deleted = true;
        }
        progress.Update(static_cast<double>(i + 1) / static_cast<double>(selected.size()));
    }
    return deleted;
}

} // namespace

std::function<bool(const vertexrec *)> &vrHasStreamsOrOutletsHook() {
    static std::function<bool(const vertexrec *)> hook;
    return hook;
}

std::function<void()> &flReleaseSelectedVertexOutletsHook() {
    static std::function<void()> hook;
    return hook;
}

int vrDeleteVertexAndFill(vertexset &vertices, trianglelist &triangles, vertexrec *vertex,
                          tinrecord *owner) {
    if (delIsHeldByDrainage(vertex))
        return 0;
    if (!vertex->triangles) {
        delUnselect(vertex);
        vrUnlinkVertex(vertices, vertex, owner, false);
        return 1;
    }
    bool closed = false;
    std::vector<vrNeighbourRing> rings = vrCollectNeighbourRings(vertex, closed);
    delDeleteTrianglesOf(vertex, triangles);
    delUnselect(vertex);
    vrUnlinkVertex(vertices, vertex, owner, false);
    // Each fan by its own kind: a vertex may have a closed fan and open ones.
    std::vector<vrNeighbourRing> open;
    for (vrNeighbourRing &ring : rings) {
        if (ring.closed)
            tnFillClosedRing(ring, vertices, triangles, owner);
        else
            open.push_back(std::move(ring));
    }
    tnFillOpenChains(open, vertices, triangles, owner);
    return 1;
}

void vrDeleteSelectedVertices(vertexset *vertices, trianglelist *triangles, tinrecord *tin,
                              scatterrec *scatter) {
    if (!vertices && !triangles && !tin && !scatter) {
        tin = tnGetActiveTin();
        if (!tin)
            return;
        vertices = &tin->vertices;
        triangles = &tin->triangles;
    }
    if (!vertices || !triangles || seCountSelectedNodes() == 0)
        return;
    std::vector<vertexrec *> selected;
    for (int i = 0; i < seCountSelectedNodes(); ++i)
        selected.push_back(seSelectedNode(i));
    gnProgressBar progress;
    progress.Begin("Deleting vertices...", 0.01);
    if (const auto &release = flReleaseSelectedVertexOutletsHook())
        release();
    bool kept = false;
    bool deleted = false;
    if (tnOptions().retriangulateWhenDeleting) {
        if (!gnEscapePressed()) {
            for (std::size_t i = 0; i < selected.size(); ++i) {
                if (vrDeleteVertexAndFill(*vertices, *triangles, selected[i], tin))
                    deleted = true;
                else
                    kept = true;
                progress.Update(static_cast<double>(i + 1) / static_cast<double>(selected.size()));
                if (gnEscapePressed())
                    break;
            }
        }
        if (kept)
            gnShowMessage(gnMessageWarning,
                          "Vertices with streams and/or outlets connected were found.  You must "
                          "delete the attached streams before deleting these vertices.",
                          false);
    } else {
        deleted = delDeleteWithoutFilling(*vertices, *triangles, selected, tin, progress, kept);
        if (kept)
            gnShowMessage(gnMessageWarning,
                          "Vertices with streams and/or outlets connected were found.  The "
                          "triangles attached to the vertices were deleted, but the vertices were "
                          "not.  You must delete the attached streams before deleting these "
                          "vertices.",
                          false);
    }
    progress.End();
    seClearAllSelections(false);
    if (deleted) {
        vrAssignUniqueVertexIds(*vertices);
        vertices->numberingCurrent = 1;
        trAssignUniqueTriangleIds(*triangles);
        vrBuildVertexElevationFunction(*vertices, vertices->scalarDatasets, tin, scatter);
    }
    dpSetDisplayFlag(kDeleteVerticesTinDisplayFlag, true);
    dpSetDisplayFlag(kDeleteVerticesDatasetDisplayFlag, true);
    SetProjectModifiedFlag(1, true);
    RequestGraphicsRefresh();
}

#include "source/terrain/tin/vrTriangulate.h"

#include "shared/general/gen_messages.h"
#include "shared/general/gnProgressScope.h"
#include "shared/general/gnStatusMessage.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "shared/view/grClearScreen.h"
#include "source/Main/frMouseTracking.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/display/seTriangleSelection.h"
#include "source/terrain/tin/TrTriangulatorTin.h"
#include "source/terrain/tin/etHandleDuplicateVertices.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnDeleteSelectedTriangles.h"
#include "source/terrain/tin/tnOptions.h"
#include "source/terrain/tin/vrVertexDatasets.h"
#include "zylng/triangulate/triangulate.h"

namespace {

constexpr double kTriangulateDuplicateTolerance = 0.001;
constexpr int kTriangulateTinDisplayFlag = 97;

} // namespace

bool vrTriangulate(vertexset &vertices, trianglelist &triangles, bool ask, tinrecord *tin) {
    if (ask && triangles.head) {
        const auto &askOkCancel = gnGetMessageHooks().askOkCancel;
        if (askOkCancel && !askOkCancel("Retriangulating will delete existing triangles", true))
            return false;
    }
    if (vertices.count < 3)
        return false;
    frPauseMouseTracking();
    tnClearLastFoundTriangle(triangles);
    vrClearTriangleLinks(vertices);
    if (triangles.head)
        trDeleteAllTriangles(triangles);
    if (tin) {
        if (etHandleDuplicateVertices(&vertices, &triangles, kTriangulateDuplicateTolerance,
                                      ET_DUPLICATES_DELETE, tin) == -2) {
            frResumeMouseTracking();
            return false;
        }
        tnFreeTinContours(tin);
        seClearAllSelections(false);
        grClearScreen();
    }
    {
        gnProgressScope busy;
        busy.Start();
        gnStatusMessage status;
        status.Show("Triangulating the TIN...");
        TrTriangulatorTin adapter(vertices, triangles);
        zyl::trTriangulateIt(adapter);
    }
    trOrientTriangles(triangles, true);
    vrAssignUniqueVertexIds(vertices);
    vertices.numberingCurrent = 1;
    // The attachment lists hold exactly the new triangles, each once and in
    // the order that detaching and attaching each triangle in turn gives.
    vrClearTriangleLinks(vertices);
    for (trianglerec *t = triangles.head; t; t = t->next)
        tnAddTriangleAdjacency(t);
    if (tin) {
        vrBuildVertexElevationFunction(vertices, vertices.scalarDatasets, tin, nullptr);
        vertices.modified = 0;
    }
    frResumeMouseTracking();
    if (tin) {
        seSelectThinBoundaryTriangles(*tin);
        tnDeleteSelectedTriangles(tin);
        dpSetDisplayFlag(kTriangulateTinDisplayFlag, true);
        RequestGraphicsRefresh();
    }
    return true;
}

bool tnRetriangulate(tinrecord *tin, bool ask) {
    return !tin || vrTriangulate(tin->vertices, tin->triangles, ask, tin);
}

bool tnCheckVerticesWithoutTriangles(tinrecord *tin) {
    bool bare = false;
    for (const vertexrec *v = tin->vertices.head; v && !bare; v = v->next)
        bare = v->triangles == nullptr;
    if (!bare)
        return true;
    const auto &ask = gnGetMessageHooks().askYesNoCancel;
    const int answer =
        ask ? ask("Vertices with no triangles attached exist on your TIN.  Would you like to "
                  "retriangulate your TIN (Any triangles will be deleted)?")
            : -1;
    if (answer == 1)
        return tnRetriangulate(tin, false);
    return answer == 0;
}

void tnTriangulateCommand() {
    frPauseMouseTracking();
    tnRetriangulate(tnGetActiveTin(), true);
    frResumeMouseTracking();
}

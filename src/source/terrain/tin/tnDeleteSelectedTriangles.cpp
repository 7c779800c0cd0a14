#include "source/terrain/tin/tnDeleteSelectedTriangles.h"

#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"

#include <vector>

namespace {
constexpr int kDeleteTrianglesTinDisplayFlag = 97;
} // namespace

void tnDeleteSelectedTriangles(tinrecord *tin) {
    if (!tin)
        return;
    vrSetAllVertexMarks(tin->vertices, 0);
    std::vector<trianglerec *> selected;
    for (int i = 0; i < seCountSelectedTriangles(); ++i)
        selected.push_back(seSelectedTriangle(i));
    // The list goes first, so that it never names a freed triangle.
    seClearAllSelections(false);
    for (trianglerec *t : selected) {
        for (int corner = 0; corner < 3; ++corner)
            trCorner(t, corner)->mark = 1;
        tnRemoveTriangleAdjacency(t);
        trDeleteTriangle(tin->triangles, t);
    }
    dpSetDisplayFlag(kDeleteTrianglesTinDisplayFlag, true);
    SetProjectModifiedFlag(1, true);
    RequestGraphicsRefresh();
}

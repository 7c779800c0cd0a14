#include "source/terrain/tin/etHandleDuplicateVertices.h"

#include "Shared1/util/Exception.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnProgressScope.h"
#include "shared/general/gnSetProgress.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/vrDeleteVertices.h"
#include "source/terrain/tin/vrPointHash.h"
#include "source/terrain/tin/vrVertexDatasets.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int kDuplicatesSelectionType = 12;
constexpr int kDuplicatesTinDisplayFlag = 97;
constexpr int kTerrainDataModule = 0;

// The duplicate's triangles become the survivor's: the corner that was the
// duplicate names the survivor, and the attachment nodes move with it.
void dupGiveTriangles(vertexrec *duplicate, vertexrec *survivor) {
    while (trianglenode *node = duplicate->triangles) {
        trianglerec *t = node->triangle;
        tnRemoveTriangleAdjacency(t);
        for (int corner = 0; corner < 3; ++corner)
            if (trCorner(t, corner) == duplicate)
                trCorner(t, corner) = survivor;
        tnAddTriangleAdjacency(t);
    }
}

std::string dupReport(int count, int flags) {
    std::string text = count == 1 ? "There was 1 duplicate vertex "
                                  : "There were " + std::to_string(count) + " duplicate vertices ";
    if (flags & ET_DUPLICATES_DELETE)
        return text + "deleted.";
    if (flags & ET_DUPLICATES_SELECT)
        return text + "selected.";
    return text + "found.";
}

} // namespace

int etHandleDuplicateVertices(vertexset *vertices, trianglelist *triangles, double tolerance,
                              int flags, tinrecord *owner) {
    if (!vertices || vertices->count < 2 || !vertices->head || !vertices->head->next)
        return -1;
    gnProgressScope busy;
    busy.Start();
    seClearAllSelections(false);
    const bool selecting = (flags & (ET_DUPLICATES_SELECT | ET_DUPLICATES_DELETE)) != 0;
    const int previousType = seGetSelectionType();
    if (selecting)
        seSetSelectionType(kDuplicatesSelectionType);
    vrSetAllVertexMarks(*vertices, 0);

    int count = 0;
    bool outOfMemory = false;
    gnSetProgress(0, "Checking for Duplicates...", GN_PROGRESS_BEGIN, false);
    try {
        std::unique_ptr<vrPointHash> hash =
            vrPointHash::ForVertices(*vertices, vertices->count, tolerance);
        std::vector<vertexrec *> survivors;
        int examined = 0;
        for (vertexrec *v = vertices->head; v; v = v->next) {
            bool duplicate = false;
            const int index = hash->Store(Pt3d(v->x, v->y, v->z), duplicate);
            if (!duplicate) {
                survivors.push_back(v);
            } else {
                vertexrec *survivor = survivors[static_cast<std::size_t>(index)];
                ++count;
                if (selecting)
                    seToggleSelectedNode(v);
                if ((flags & ET_DUPLICATES_GIVE_TRIANGLES) && v->triangles &&
                    !vrShareTriangle(v, survivor))
                    dupGiveTriangles(v, survivor);
            }
            gnSetProgress(static_cast<double>(++examined) / vertices->count,
                          "Checking for Duplicates...", GN_PROGRESS_UPDATE, false);
        }
    } catch (const zyl::exceptions::Exception &) {
        outOfMemory = true;
    } catch (const std::bad_alloc &) {
        outOfMemory = true;
    }
    gnSetProgress(1, "Checking for Duplicates...", GN_PROGRESS_END, false);
    if (outOfMemory) {
        gnReportOutOfMemory("etHandleDuplicateVertices");
        if (selecting)
            seSetSelectionType(previousType);
        return -2;
    }

    if (flags & ET_DUPLICATES_DELETE) {
        vrDeleteSelectedVertices(vertices, triangles, owner, nullptr);
        dpSetDisplayFlag(kDuplicatesTinDisplayFlag, true);
        SetProjectModifiedFlag(1, true);
        RequestGraphicsRefresh();
        vrAssignUniqueVertexIds(*vertices);
        vertices->numberingCurrent = 1;
        vrBuildVertexElevationFunction(*vertices, vertices->scalarDatasets, owner, nullptr);
    }
    if (flags & ET_DUPLICATES_REPORT)
        gnShowMessage(gnMessageInformation, dupReport(count, flags), false);
    if (selecting &&
        ((flags & ET_DUPLICATES_DELETE) || frameGetCurrentModule() != kTerrainDataModule))
        seSetSelectionType(previousType);
    return count;
}

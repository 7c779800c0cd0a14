#include "source/display/seToolSelectCommands.h"

#include "shared/feature/coveragerec.h"
#include "shared/general/gen_messages.h"
#include "source/display/se2DGridSelection.h"
#include "source/display/seArcSelection.h"
#include "source/display/seDemSelection.h"
#include "source/display/seFeaturePointSelection.h"
#include "source/display/seGageSelection.h"
#include "source/display/sePolygonSelection.h"
#include "source/display/seSelectionLists.h"
#include "source/display/seStreamBranches.h"
#include "source/display/seTriangleSelection.h"
#include "source/display/seVertexSelection.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/tin/tinrecord.h"

namespace {

// The tool states of the select tools.
enum seToolState {
    kSeFeaturePointTool = 3,
    kSeArcVertexTool = 4,
    kSeFeatureArcTool = 5,
    kSeFeaturePolygonTool = 10,
    kSeVertexTool = 12,
    kSeTriangleTool = 13,
    kSeDemPointTool = 18,
    kSeFeatureObjectsTool = 25,
    kSeStreamBranchTool = 26,
    kSe2DGridCellTool = 40,
    kSe2DGridRowTool = 41,
    kSe2DGridColumnTool = 42,
    kSeObservationGageTool = 45,
    kSeScatterPointTool = 48,
};

bool stHasTriangles() {
    const tinrecord *tin = tnGetActiveTin();
    return tin && tin->triangles.head;
}

// Runs the routine when the data is there, else the miss beep.
template <typename Routine> void stWhenThere(bool there, Routine routine) {
    if (there)
        routine();
    else
        seBeepOnMiss();
}

} // namespace

void seSelectAllForTool(int toolState) {
    switch (toolState) {
    case kSeFeaturePointTool:
        seSelectAllFeaturePoints(0);
        break;
    case kSeArcVertexTool:
        seSelectAllFeaturePoints(1);
        break;
    case kSeFeatureArcTool:
        seSelectAllArcs(false);
        break;
    case kSeFeaturePolygonTool:
        seSelectAllPolygons();
        break;
    case kSeFeatureObjectsTool:
        seSelectAllPolygons();
        seSelectAllFeaturePoints(0);
        seSelectAllArcs(false);
        break;
    case kSeStreamBranchTool:
        seSelectAllVisibleArcs();
        break;
    case kSeObservationGageTool:
        seSelectAllGages();
        break;
    case kSe2DGridCellTool:
    case kSe2DGridRowTool:
    case kSe2DGridColumnTool:
        seSelectAll2DGridCells();
        break;
    case kSeVertexTool:
    case kSeScatterPointTool:
        stWhenThere(seModuleVertexSet() != nullptr, seSelectAllVertices);
        break;
    case kSeTriangleTool:
        stWhenThere(stHasTriangles(), seSelectAllTriangles);
        break;
    case kSeDemPointTool:
        stWhenThere(zyl::dem::GetActiveDem() != nullptr, seSelectAllDemCells);
        break;
    default:
        gnShowMessage(gnMessageInformation, kSeChooseSelectToolText, false);
        break;
    }
}

void sePolygonSelectForTool(int toolState, const std::vector<Pt2i> &polygon) {
    const zyl::coveragerec *coverage = feGetActiveCoverage();
    switch (toolState) {
    case kSeFeaturePointTool:
        stWhenThere(coverage && (coverage->pointlist.list || coverage->nodelist.list),
                    [&] { sePolygonSelectFeaturePoints(polygon, 0); });
        break;
    case kSeArcVertexTool:
        stWhenThere(coverage && coverage->nodelist.list,
                    [&] { sePolygonSelectFeaturePoints(polygon, 1); });
        break;
    case kSeFeatureArcTool:
        stWhenThere(coverage && coverage->arclist.list, [&] { sePolygonSelectArcs(polygon); });
        break;
    case kSeFeaturePolygonTool:
        stWhenThere(coverage && coverage->polylist.list, [&] { sePolygonSelectPolygons(polygon); });
        break;
    case kSeStreamBranchTool:
        sePolygonSelectStreamBranches(polygon);
        break;
    case kSe2DGridCellTool:
        sePolygonSelect2DGridCells(polygon);
        break;
    case kSe2DGridRowTool:
        sePolygonSelect2DGridRows(polygon);
        break;
    case kSe2DGridColumnTool:
        sePolygonSelect2DGridColumns(polygon);
        break;
    case kSeObservationGageTool:
        sePolygonSelectGages(polygon);
        break;
    case kSeVertexTool:
    case kSeScatterPointTool:
        stWhenThere(seModuleVertexSet() != nullptr, [&] { sePolygonSelectVertices(polygon); });
        break;
    case kSeTriangleTool:
        stWhenThere(stHasTriangles(), [&] { sePolygonSelectTriangles(polygon); });
        break;
    case kSeDemPointTool:
        stWhenThere(zyl::dem::GetActiveDem() != nullptr, [&] { sePolygonSelectDemCells(polygon); });
        break;
    default:
        gnShowMessage(gnMessageInformation, kSePolygonSelectionUnavailableText, false);
        break;
    }
}

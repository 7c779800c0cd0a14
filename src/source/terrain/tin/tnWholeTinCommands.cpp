#include "source/terrain/tin/tnWholeTinCommands.h"

#include "shared/datasets/functionrec.h"
#include "shared/general/gen_messages.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Feature/TinInPolygon.h"
#include "source/Main/frMouseTracking.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnMergeTins.h"
#include "source/terrain/tin/tnOptimizeTriangulation.h"
#include "source/terrain/tin/vrVertexDatasets.h"

#include "shared/feature/coveragerec.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/sePolygonSelection.h"

#include <vector>

namespace {

constexpr int kWholeTinDisplayFlag = 97;

void wtRedrawTin() {
    dpSetDisplayFlag(kWholeTinDisplayFlag, true);
    RequestGraphicsRefresh();
}

} // namespace

void tnFillPolygons() {
    std::vector<fpolyrec *> polygons;
    if (seGetSelectedPolygons(polygons, feGetActiveCoverage()) == 0) {
        gnShowMessage(gnMessageError, "You must select a polygon to fill to use this command.",
                      false);
        return;
    }
    std::vector<tinrecord *> tins;
    if (tinrecord *active = tnGetActiveTin())
        tins.push_back(active);
    for (fpolyrec *polygon : polygons)
        if (tinrecord *made = tnCreateTinInPolygon(*polygon))
            tins.push_back(made);
    // Without an active TIN the merged TIN takes the first polygon TIN's name.
    if (tins.size() >= 2)
        tnMergeOverlapRetriangulate(tins, true, tins.front()->name);
    wtRedrawTin();
}

void tnOptimizeTriangulationCommand() {
    frPauseMouseTracking();
    tinrecord *tin = tnGetActiveTin();
    if (tin && tin->triangles.head) {
        bool aborted = false;
        tnOptimizeTriangulation(tin->triangles, tin->vertices, seCountSelectedTriangles() > 0, true,
                                aborted, tin);
        tnFreeTinContours(tin);
        wtRedrawTin();
        SetProjectModifiedFlag(1, true);
    }
    frResumeMouseTracking();
}

void tnMapElevations() {
    tinrecord *tin = tnGetActiveTin();
    if (!tin || !tin->vertices.head)
        return;
    FunctionList &datasets = tin->vertices.scalarDatasets;
    functionrec *active = datasets.GetActiveFunction();
    if (!active || active == datasets.GetDisplayedFunction())
        return;
    seClearAllSelections(false);
    datasets.SetDisplayedFunction(active);
    vrReadActiveScalarValues(tin->vertices);
    vrBuildVertexElevationFunction(tin->vertices, datasets, tin, nullptr);
    tin->vertices.modified = 0;
    tin->vertices.datasetsBound = 1;
    tnFreeTinContours(tin);
    wtRedrawTin();
}

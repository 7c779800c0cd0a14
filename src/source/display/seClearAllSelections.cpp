#include "source/display/seClearAllSelections.h"

#include "source/Main/FrameSenders.h"
#include "source/display/seArcSelection.h"
#include "source/display/seDemSelection.h"
#include "source/display/seFeaturePointSelection.h"
#include "source/display/seGageSelection.h"
#include "source/display/sePolygonSelection.h"
#include "source/display/seSelectionLists.h"
#include "source/display/seVertexSelection.h"

void seClearAllSelections(bool quiet) {
    seUnselectNodes();
    seClearSelectedTriangles();
    seClearDiversionSelection();
    seClearBasinSelection();
    seClearOutletSelection();
    seClearVertexStrings();
    seClearSelectedHydrographs(quiet);
    seUnselectFeaturePoints(quiet);
    seUnselectArcs(nullptr);
    seUnselectPolygons(quiet);
    seUnselectDemCells();
    seUnselectGages();
    seSetHighlightedTriangle(nullptr);
    g_alltrianglesselected = 0;
    g_allverticesselected = 0;
    frameShowItemProperties(nullptr);
}

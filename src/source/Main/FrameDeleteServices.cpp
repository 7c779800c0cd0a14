#include "source/Main/FrameDeleteServices.h"

#include "Shared1/latlon/CovCoordSys.h"
#include "Shared1/latlon/LaCanEditInDisplayProjection.h"
#include "shared/datasets/Gages.h"
#include "shared/feature/ArcRepair.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/FeatureQueries.h"
#include "shared/feature/SelectedPointDeletion.h"
#include "shared/feature/coveragerec.h"
#include "shared/general/gen_messages.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Feature/CoverageType.h"
#include "source/Feature/DrainageOutlets.h"
#include "source/Main/FrameSenders.h"
#include "source/Main/frameCurrentModule.h"
#include "source/Main/frameSelectTool.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seFeaturePointSelection.h"
#include "source/display/sePolygonSelection.h"
#include "source/display/seSelectionLists.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/DemNodataCells.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/TinCoordSys.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnDeleteSelectedTriangles.h"
#include "source/terrain/tin/trianglelist.h"
#include "source/terrain/tin/vertexset.h"
#include "source/terrain/tin/vrDeleteVertices.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kDrainageCoverageType = 0;

bool ArcBordersPolygon(const farcrec &arc) {
    return std::any_of(std::begin(arc.sides), std::end(arc.sides), [](const farcsiderec &side) {
        return side.fpoly != nullptr && side.fpoly->id != 0;
    });
}

template <typename Record> bool AnySelected(const Record *list) {
    for (; list; list = list->next)
        if (list->selected)
            return true;
    return false;
}

// The program's data. Where a kind of data has no place in the program yet
// (drawing objects, images, CAD files, the hydrologic tree's models and
// selections, diversions and basins) there is nothing of it to find or
// delete.
class ProgramDeleteServices : public FrameDeleteServices {
  public:
    bool ConfirmDeletions() override {
        int confirm = 1;
        char wheel = 0;
        frameGetPreferences(confirm, wheel);
        return confirm != 0;
    }
    int CurrentModule() override { return frameGetCurrentModule(); }
    int CurrentToolState() override { return frameGetToolState(); }
    bool AskOkCancel(const std::string &question) override {
        // Without anyone to answer, nothing is deleted.
        const auto &ask = gnGetMessageHooks().askOkCancel;
        return ask && ask(question, true);
    }
    void Beep() override { gnBeep(); }
    void ShowMessage(const std::string &text) override { gnShowMessage(0, text, false); }
    bool CanEditInDisplayProjection(EditedData data) override {
        std::shared_ptr<zyl::LaICoordSys> system;
        if (data == EditedData::ActiveCoverage) {
            if (const zyl::coveragerec *coverage = feGetActiveCoverage())
                system = coverage->coordsys;
        } else if (data == EditedData::ActiveTin) {
            if (const tinrecord *tin = tnGetActiveTin())
                system = tin->GetCoordSys();
        }
        // Scatter sets carry no coordinate system of their own yet.
        return zyl::LaCanEditInDisplayProjection(system, true);
    }

    bool DrainageNodeDataExist() override {
        const zyl::coveragerec *drainage = feGetCoverageOfType(kDrainageCoverageType, nullptr);
        return drainage && drainage->nodelist.numfpoints > 0;
    }
    bool TinActive() override { return tnGetActiveTin() != nullptr; }
    bool ScatterSetActive() override { return scActiveScatterSet != nullptr; }

    int SelectedVertexCount() override { return seCountSelectedNodes(); }
    bool AllVerticesSelected() override {
        const tinrecord *tin = tnGetActiveTin();
        return tin && seCountSelectedNodes() == tin->vertices.count;
    }
    int SelectedTriangleCount() override { return seCountSelectedTriangles(); }
    bool AllTrianglesSelected() override {
        const tinrecord *tin = tnGetActiveTin();
        return tin && seCountSelectedTriangles() == tin->triangles.count;
    }
    int SelectedDiversionCount() override { return 0; }
    int SelectedBasinCount() override { return 0; }
    bool ActiveCoverageHasSelection() override {
        const zyl::coveragerec *coverage = feGetActiveCoverage();
        return coverage &&
               (AnySelected(coverage->nodelist.list) || AnySelected(coverage->pointlist.list) ||
                AnySelected(coverage->arclist.list) || AnySelected(coverage->polylist.list));
    }
    int SelectedNodesAndPoints(int mode) override {
        int count = 0;
        seGetSelectedFeaturePoints(count, mode);
        return count;
    }
    bool SelectedVertexTiedToFeatureNode() override { return false; }
    int SelectedArcCount() override {
        std::vector<farcrec *> arcs;
        return feGetSelectedArcs(arcs);
    }
    bool SelectedArcBordersPolygon() override {
        std::vector<farcrec *> arcs;
        feGetSelectedArcs(arcs);
        return std::any_of(arcs.begin(), arcs.end(),
                           [](const farcrec *arc) { return ArcBordersPolygon(*arc); });
    }
    int CoverageArcCount() override {
        const zyl::coveragerec *coverage = feGetActiveCoverage();
        return coverage ? coverage->arclist.numfarcs : 0;
    }
    int SelectedPolygonCount() override {
        std::vector<fpolyrec *> polygons;
        return seGetSelectedPolygons(polygons, feGetActiveCoverage());
    }
    int CoveragePolygonCount() override {
        const zyl::coveragerec *coverage = feGetActiveCoverage();
        return coverage ? coverage->polylist.numfpolys : 0;
    }
    bool GagesSelected() override {
        const auto &gages = gaGages().gages;
        return std::any_of(gages.begin(), gages.end(),
                           [](const gagerec &gage) { return gage.selected; });
    }
    bool AnyLineVertexSelected() override { return false; }
    bool AnyLineSelected() override { return false; }
    bool AnyShapeSelected() override { return false; }
    bool AnyTextSelected() override { return false; }

    void Run(DeleteOp op) override;
};

void DeleteSelectedCoverageNodes() {
    zyl::coveragerec *coverage = feGetActiveCoverage();
    if (!coverage)
        return;
    int count = 0;
    seGetSelectedFeaturePoints(count, 0, coverage);
    feDeleteSelectedPoints(count, coverage, true);
    feUpdateStreamOutlets(coverage);
}

// Each arc takes its polygons and the nodes left without arcs along.
void DeleteEveryCoverageArc() {
    zyl::coveragerec *coverage = feGetActiveCoverage();
    if (!coverage)
        return;
    while (farcrec *arc = coverage->arclist.list)
        feRemoveArc(coverage, arc, true);
}

void DeleteCoveragePolygons(bool selectedOnly) {
    zyl::coveragerec *coverage = feGetActiveCoverage();
    if (!coverage)
        return;
    std::vector<fpolyrec *> polygons;
    for (fpolyrec *polygon = coverage->polylist.list; polygon; polygon = polygon->next)
        if (polygon->id != 0 && (!selectedOnly || polygon->selected))
            polygons.push_back(polygon);
    for (fpolyrec *polygon : polygons)
        feUnlinkPoly(coverage, polygon);
}

void RunOnActiveTin(void (*operation)(tinrecord &)) {
    if (tinrecord *tin = tnGetActiveTin())
        operation(*tin);
}

void ProgramDeleteServices::Run(DeleteOp op) {
    switch (op) {
    case DeleteOp::ClearSelections:
        seClearAllSelections(true);
        break;
    case DeleteOp::DeleteAllTerrainData:
        tnDeleteAllTins(tnTinList());
        break;
    case DeleteOp::DeleteAllDems:
        zyl::dem::DeleteAllDems();
        break;
    case DeleteOp::DeleteAllFeatureObjects:
        feResetCoverageList(nullptr, true);
        break;
    case DeleteOp::Delete2DGrid:
        daDelete2DGrid();
        break;
    case DeleteOp::DeleteSelectedNodes:
        DeleteSelectedCoverageNodes();
        break;
    case DeleteOp::DeleteCoverageArcsPolygonsAndNodes:
        DeleteEveryCoverageArc();
        break;
    case DeleteOp::DeleteSelectedArcs:
        if (zyl::coveragerec *coverage = feGetActiveCoverage()) {
            feDeleteSelectedArcs(SelectedArcCount(), coverage);
            feUpdateStreamOutlets(coverage);
        }
        break;
    case DeleteOp::DeleteAllPolygons:
        DeleteCoveragePolygons(false);
        break;
    case DeleteOp::DeleteSelectedPolygons:
        DeleteCoveragePolygons(true);
        break;
    case DeleteOp::SetSelectedDemCellsNoData:
        // The Select DEM Point tool stays chosen when the DEMs are deleted.
        if (zyl::dem::GetActiveDem())
            dmSetSelectedCellsNodata();
        break;
    case DeleteOp::DeleteSelectedGages:
        gaDeleteSelectedGages();
        break;
    case DeleteOp::ResetTinSearchStart:
        RunOnActiveTin([](tinrecord &tin) { tnClearLastFoundTriangle(tin.triangles); });
        break;
    case DeleteOp::DeleteSelectedScatterVertices:
        if (scActiveScatterSet)
            vrDeleteSelectedVertices(&scActiveScatterSet->vertices, nullptr, nullptr,
                                     scActiveScatterSet);
        break;
    case DeleteOp::DeleteSelectedTinVertices:
        RunOnActiveTin([](tinrecord &tin) {
            vrDeleteSelectedVertices(&tin.vertices, &tin.triangles, &tin, nullptr);
        });
        break;
    case DeleteOp::ClearScatterVertices:
        if (scActiveScatterSet)
            vrClearVertices(scActiveScatterSet->vertices, nullptr);
        break;
    case DeleteOp::ClearTinVertices:
        RunOnActiveTin([](tinrecord &tin) { vrClearVertices(tin.vertices, &tin); });
        break;
    case DeleteOp::ClearTinTriangles:
        RunOnActiveTin([](tinrecord &tin) { trDeleteAllTriangles(tin.triangles); });
        break;
    case DeleteOp::ClearTinVertexTriangleLinks:
        RunOnActiveTin([](tinrecord &tin) { vrClearTriangleLinks(tin.vertices); });
        break;
    case DeleteOp::DeleteSelectedTriangles:
        RunOnActiveTin([](tinrecord &tin) { tnDeleteSelectedTriangles(&tin); });
        break;
    case DeleteOp::FreeTinContours:
        RunOnActiveTin([](tinrecord &tin) { tnFreeTinContours(&tin); });
        break;
    case DeleteOp::FreeAllTinCaches:
    case DeleteOp::FreeAllTinContourLists:
        for (tinrecord *tin = tnTinList().head; tin; tin = tin->next)
            tnFreeTinContours(tin);
        break;
    case DeleteOp::MarkAllDisplayLists:
        dpSetDisplayFlag(0, true);
        break;
    case DeleteOp::Redraw:
        RequestGraphicsRefresh();
        break;
    case DeleteOp::MarkProjectModified:
        SetProjectModifiedFlag(1, true);
        break;
    default:
        // The data of these operations have no place in the program yet.
        break;
    }
}

} // namespace

FrameDeleteServices &frameProgramDeleteServices() {
    static ProgramDeleteServices services;
    return services;
}

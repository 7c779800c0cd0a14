#include "source/Main/frameDelete.h"

#include "source/Main/FrameDeleteServices.h"

#include <initializer_list>

namespace {

constexpr int kSelectDemPointToolState = 18;
constexpr int kDeleteScatterModule = 7;

void RunDeleteOps(FrameDeleteServices &services, std::initializer_list<DeleteOp> ops) {
    for (const DeleteOp op : ops)
        services.Run(op);
}

// Asked only while the setting is on; otherwise the answer is OK.
bool ConfirmDeletion(FrameDeleteServices &services, const char *question) {
    return !services.ConfirmDeletions() || services.AskOkCancel(question);
}

void RunDeleteEndStep(FrameDeleteServices &services) {
    RunDeleteOps(services, {DeleteOp::ClearSelections, DeleteOp::MarkAllDisplayLists,
                            DeleteOp::Redraw, DeleteOp::MarkProjectModified});
}

void DeleteAllHydrologicTreeData(FrameDeleteServices &services) {
    // The question comes first, even when the tree then cannot be edited.
    const bool ok = ConfirmDeletion(
        services,
        "Are you sure you want to clear all HEC-1 Tree data?  Any unsaved data will be deleted.");
    if (services.DrainageNodeDataExist()) {
        services.ShowMessage("Cannot edit the tree when map drainage data is present");
        return;
    }
    if (!ok)
        return;
    RunDeleteOps(services, {DeleteOp::ClearSelections, DeleteOp::FreeTreeResults,
                            DeleteOp::FreeTreeModelData});
    if (!services.TinActive())
        RunDeleteOps(services, {DeleteOp::DeleteHspfSimulation, DeleteOp::ResetHydrologicTrees});
    RunDeleteOps(services, {DeleteOp::ClearRationalData, DeleteOp::ClearTr20Data,
                            DeleteOp::FreeTreeFileData});
}

// The projection check of the feature branches: a refusal counts as Cancel.
bool ConfirmFeatureDeletion(FrameDeleteServices &services, const char *question) {
    const bool ok = ConfirmDeletion(services, question);
    const bool editable = services.CanEditInDisplayProjection(EditedData::ActiveCoverage);
    return ok && editable;
}

void DeleteSelectedFeatureArcs(FrameDeleteServices &services) {
    const char *question =
        services.SelectedArcBordersPolygon()
            ? "Are you sure you want to clear selected feature arcs (feature polygons attached to "
              "selected feature arcs will also be deleted)?  Any unsaved data will be deleted."
            : "Are you sure you want to clear selected feature arcs?  Any unsaved data will be "
              "deleted.";
    if (!ConfirmFeatureDeletion(services, question))
        return;
    services.Run(DeleteOp::UpdateDemStreamCellsForArcs);
    services.Run(services.SelectedArcCount() == services.CoverageArcCount()
                     ? DeleteOp::DeleteCoverageArcsPolygonsAndNodes
                     : DeleteOp::DeleteSelectedArcs);
}

void DeleteSelectedFeaturePolygons(FrameDeleteServices &services) {
    if (!ConfirmDeletion(services, "Are you sure you want to clear selected feature polygons?  Any "
                                   "unsaved data will be deleted."))
        return;
    // Every polygon but the universal one.
    services.Run(services.SelectedPolygonCount() + 1 == services.CoveragePolygonCount()
                     ? DeleteOp::DeleteAllPolygons
                     : DeleteOp::DeleteSelectedPolygons);
}

void DeleteSelectedDrawingObjects(FrameDeleteServices &services) {
    if (services.AnyLineVertexSelected())
        services.Run(DeleteOp::DeleteSelectedLineVertices);
    else if (services.AnyLineSelected())
        services.Run(DeleteOp::DeleteSelectedLines);
    else if (services.AnyShapeSelected())
        services.Run(DeleteOp::DeleteSelectedShapes);
    else
        services.Run(DeleteOp::DeleteSelectedTexts);
}

// Feature objects, DEM cells, gages and drawing objects.
void DeleteSelectedObjects(FrameDeleteServices &services) {
    if (services.SelectedNodesAndPoints(-1) > 0) {
        if (ConfirmFeatureDeletion(services, "Are you sure you want to clear selected feature "
                                             "points?  Any unsaved data will be deleted."))
            services.Run(DeleteOp::DeleteSelectedNodes);
    } else if (services.SelectedArcCount() > 0) {
        DeleteSelectedFeatureArcs(services);
    } else if (services.SelectedPolygonCount() > 0) {
        DeleteSelectedFeaturePolygons(services);
    } else if (services.CurrentToolState() == kSelectDemPointToolState) {
        services.Run(DeleteOp::SetSelectedDemCellsNoData);
    } else if (services.GagesSelected()) {
        services.Run(DeleteOp::DeleteSelectedGages);
    } else if (services.AnyLineVertexSelected() || services.AnyLineSelected() ||
               services.AnyShapeSelected() || services.AnyTextSelected()) {
        DeleteSelectedDrawingObjects(services);
    } else {
        services.Beep();
    }
    RunDeleteEndStep(services);
}

void RunTinCleanUp(FrameDeleteServices &services) {
    RunDeleteOps(services, {DeleteOp::FreeTinContours, DeleteOp::FreeAllTinCaches,
                            DeleteOp::FreeAllTinContourLists});
}

// Answers false when the deletion stopped without the end step.
bool DeleteSelectedVertices(FrameDeleteServices &services) {
    if (services.CurrentModule() == kDeleteScatterModule) {
        // The scatter points' deletion leaves the selection and the project mark alone.
        if (services.ScatterSetActive() &&
            services.CanEditInDisplayProjection(EditedData::ActiveScatterSurface))
            services.Run(DeleteOp::DeleteSelectedScatterVertices);
        return false;
    }
    if (services.SelectedVertexTiedToFeatureNode() && services.SelectedNodesAndPoints(0) > 0) {
        if (!services.CanEditInDisplayProjection(EditedData::ActiveCoverage))
            return false;
        services.Run(DeleteOp::DeleteSelectedNodes);
    } else if (services.TinActive()) {
        if (!services.CanEditInDisplayProjection(EditedData::ActiveTin))
            return false;
        services.Run(DeleteOp::DeleteSelectedTinVertices);
        RunTinCleanUp(services);
    } else {
        services.Run(DeleteOp::DeleteSelectedOutlets);
    }
    return true;
}

// Vertices, triangles, diversions and basins.
void DeleteSelectedTinAndTreeObjects(FrameDeleteServices &services) {
    if (!ConfirmDeletion(services, "Are you sure you want to clear selected items?  Any unsaved "
                                   "data will be deleted.")) {
        RunDeleteEndStep(services);
        return;
    }
    services.Run(DeleteOp::ResetTinSearchStart);
    if (services.SelectedVertexCount() > 0 && !services.AllVerticesSelected()) {
        if (!DeleteSelectedVertices(services))
            return;
    } else if (services.SelectedVertexCount() > 0) {
        if (services.CurrentModule() == kDeleteScatterModule && services.ScatterSetActive())
            services.Run(DeleteOp::ClearScatterVertices);
        else if (services.TinActive())
            RunDeleteOps(services, {DeleteOp::RefreshOutletTrees, DeleteOp::ClearTinVertices,
                                    DeleteOp::ClearTinTriangles});
    } else if (services.SelectedTriangleCount() > 0) {
        if (services.AllTrianglesSelected())
            RunDeleteOps(services,
                         {DeleteOp::ClearTinVertexTriangleLinks, DeleteOp::ClearTinTriangles});
        else
            services.Run(DeleteOp::DeleteSelectedTriangles);
        RunTinCleanUp(services);
    } else if (services.SelectedDiversionCount() > 0) {
        services.Run(DeleteOp::DeleteSelectedDiversions);
    } else {
        services.Run(DeleteOp::DeleteSelectedBasins);
    }
    RunDeleteEndStep(services);
}

} // namespace

void frameDeleteAll() { frameDeleteAll(frameProgramDeleteServices()); }

void frameDeleteAll(FrameDeleteServices &services) {
    const auto askThenRun = [&services](const char *question, std::initializer_list<DeleteOp> ops) {
        if (!ConfirmDeletion(services, question))
            return;
        services.Run(DeleteOp::ClearSelections);
        RunDeleteOps(services, ops);
    };
    switch (services.CurrentModule()) {
    case 0:
        askThenRun("Are you sure you want to clear all topographic data?  Any unsaved data will be "
                   "deleted.",
                   {DeleteOp::DeleteAllTerrainData, DeleteOp::DeleteAllDems});
        break;
    case 1:
        // Which drainage data should go beyond the selection is not settled.
        askThenRun("Are you sure you want to clear all Drainage data?  Any unsaved data will be "
                   "deleted.",
                   {});
        break;
    case 2:
        askThenRun(
            "Are you sure you want to clear all Map data?  Any unsaved data will be deleted.",
            {DeleteOp::DeleteAllFeatureObjects, DeleteOp::DeleteAllDrawingObjects});
        break;
    case 3:
        DeleteAllHydrologicTreeData(services);
        break;
    case 5:
        askThenRun(
            "Are you sure you want to clear all GIS data?  Any unsaved data will be deleted.",
            {DeleteOp::CloseArcMap, DeleteOp::DeleteAllImages, DeleteOp::DeleteCadFolder});
        break;
    case 6:
        askThenRun(
            "Are you sure you want to clear all 2D Grid data?  Any unsaved data will be deleted.",
            {DeleteOp::Delete2DGrid});
        break;
    case 7:
        askThenRun("Are you sure you want to clear all ScatterPoint data?  Any unsaved data will "
                   "be deleted.",
                   {DeleteOp::DeleteAllScatterSets});
        break;
    default:
        // The hydraulic modelling module has nothing to delete here.
        break;
    }
}

void frameDeleteSelection() { frameDeleteSelection(frameProgramDeleteServices()); }

void frameDeleteSelection(FrameDeleteServices &services) {
    const bool objectsBranch =
        services.SelectedVertexCount() == 0 && services.SelectedTriangleCount() == 0 &&
        services.SelectedDiversionCount() == 0 &&
        (services.SelectedBasinCount() == 0 || services.ActiveCoverageHasSelection());
    if (objectsBranch)
        DeleteSelectedObjects(services);
    else
        DeleteSelectedTinAndTreeObjects(services);
}

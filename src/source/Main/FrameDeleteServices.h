#pragma once

#include <string>

// What Delete All and Delete Selection read and run on the data of the other
// parts of the program. The program's own services are frameProgramDeleteServices;
// tests put a double in their place.

// Operations; each names the data it removes or the step it takes.
enum class DeleteOp {
    ClearSelections, // with a redraw
    // Delete All, by module.
    DeleteAllTerrainData,
    DeleteAllDems,
    DeleteAllFeatureObjects,
    DeleteAllDrawingObjects,
    FreeTreeResults,
    FreeTreeModelData,
    DeleteHspfSimulation,
    ResetHydrologicTrees,
    ClearRationalData,
    ClearTr20Data,
    FreeTreeFileData,
    CloseArcMap,
    DeleteAllImages,
    DeleteCadFolder,
    Delete2DGrid,
    DeleteAllScatterSets,
    // Delete Selection: feature objects, DEM cells, gages, drawing objects.
    DeleteSelectedNodes, // of the active coverage, keeping its tree and stream outlets right
    UpdateDemStreamCellsForArcs,
    DeleteCoverageArcsPolygonsAndNodes,
    DeleteSelectedArcs, // then the stream outlets
    DeleteAllPolygons,
    DeleteSelectedPolygons,
    SetSelectedDemCellsNoData,
    DeleteSelectedGages,
    DeleteSelectedLineVertices,
    DeleteSelectedLines,
    DeleteSelectedShapes,
    DeleteSelectedTexts,
    // Delete Selection: vertices, triangles, diversions, basins.
    ResetTinSearchStart,
    DeleteSelectedScatterVertices,
    DeleteSelectedTinVertices,
    DeleteSelectedOutlets,
    ClearScatterVertices,
    RefreshOutletTrees,
    ClearTinVertices,
    ClearTinTriangles,
    ClearTinVertexTriangleLinks,
    DeleteSelectedTriangles,
    DeleteSelectedDiversions,
    DeleteSelectedBasins,
    FreeTinContours,
    FreeAllTinCaches,
    FreeAllTinContourLists,
    // The end step.
    MarkAllDisplayLists,
    Redraw,
    MarkProjectModified,
};

// Whose coordinate system an edit checks against the display projection.
enum class EditedData { ActiveCoverage, ActiveTin, ActiveScatterSurface };

class FrameDeleteServices {
  public:
    virtual ~FrameDeleteServices() = default;

    virtual bool ConfirmDeletions() = 0;
    virtual int CurrentModule() = 0;
    virtual int CurrentToolState() = 0;
    // True for OK.
    virtual bool AskOkCancel(const std::string &question) = 0;
    virtual void Beep() = 0;
    virtual void ShowMessage(const std::string &text) = 0;
    // May ask to change the display projection; true when the edit may go on.
    virtual bool CanEditInDisplayProjection(EditedData data) = 0;

    virtual bool DrainageNodeDataExist() = 0;
    virtual bool TinActive() = 0;
    virtual bool ScatterSetActive() = 0;

    // The selection.
    virtual int SelectedVertexCount() = 0;
    virtual bool AllVerticesSelected() = 0;
    virtual int SelectedTriangleCount() = 0;
    virtual bool AllTrianglesSelected() = 0;
    virtual int SelectedDiversionCount() = 0;
    virtual int SelectedBasinCount() = 0;
    virtual bool ActiveCoverageHasSelection() = 0;
    // Mode 0: free points and nodes; -1: also vertices.
    virtual int SelectedNodesAndPoints(int mode) = 0;
    virtual bool SelectedVertexTiedToFeatureNode() = 0;
    virtual int SelectedArcCount() = 0;
    virtual bool SelectedArcBordersPolygon() = 0;
    virtual int CoverageArcCount() = 0;
    virtual int SelectedPolygonCount() = 0;
    virtual int CoveragePolygonCount() = 0;
    virtual bool GagesSelected() = 0;
    virtual bool AnyLineVertexSelected() = 0;
    virtual bool AnyLineSelected() = 0;
    virtual bool AnyShapeSelected() = 0;
    virtual bool AnyTextSelected() = 0;

    virtual void Run(DeleteOp op) = 0;
};

FrameDeleteServices &frameProgramDeleteServices();

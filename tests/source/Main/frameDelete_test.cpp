#include "source/Main/frameDelete.h"

#include "source/Main/FrameDeleteServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Op = DeleteOp;
using Ops = std::vector<DeleteOp>;

// Answers from its fields and records the questions, messages and
// operations.
class RecordingDeleteServices : public FrameDeleteServices {
  public:
    bool confirm = true, answerOk = true, projectionOk = true;
    int module = 0, toolState = 0;
    bool drainageNodes = false, tin = false, scatterSet = false;
    int vertices = 0, triangles = 0, diversions = 0, basins = 0;
    bool allVertices = false, allTriangles = false, coverageSelection = false;
    int nodesAndPoints = 0, coverageNodes = 0, arcs = 0, coverageArcs = 0;
    int polygons = 0, coveragePolygons = 1;
    bool arcBordersPolygon = false, tiedVertex = false, gages = false, texts = false;

    std::vector<std::string> questions, messages;
    std::vector<EditedData> projectionChecks;
    Ops ops;
    int beeps = 0;

    bool ConfirmDeletions() override { return confirm; }
    int CurrentModule() override { return module; }
    int CurrentToolState() override { return toolState; }
    bool AskOkCancel(const std::string &question) override {
        questions.push_back(question);
        return answerOk;
    }
    void Beep() override { ++beeps; }
    void ShowMessage(const std::string &text) override { messages.push_back(text); }
    bool CanEditInDisplayProjection(EditedData data) override {
        projectionChecks.push_back(data);
        return projectionOk;
    }
    bool DrainageNodeDataExist() override { return drainageNodes; }
    bool TinActive() override { return tin; }
    bool ScatterSetActive() override { return scatterSet; }
    int SelectedVertexCount() override { return vertices; }
    bool AllVerticesSelected() override { return allVertices; }
    int SelectedTriangleCount() override { return triangles; }
    bool AllTrianglesSelected() override { return allTriangles; }
    int SelectedDiversionCount() override { return diversions; }
    int SelectedBasinCount() override { return basins; }
    bool ActiveCoverageHasSelection() override { return coverageSelection; }
    int SelectedNodesAndPoints(int mode) override {
        return mode == 0 ? coverageNodes : nodesAndPoints;
    }
    bool SelectedVertexTiedToFeatureNode() override { return tiedVertex; }
    int SelectedArcCount() override { return arcs; }
    bool SelectedArcBordersPolygon() override { return arcBordersPolygon; }
    int CoverageArcCount() override { return coverageArcs; }
    int SelectedPolygonCount() override { return polygons; }
    int CoveragePolygonCount() override { return coveragePolygons; }
    bool GagesSelected() override { return gages; }
    bool AnyLineVertexSelected() override { return false; }
    bool AnyLineSelected() override { return false; }
    bool AnyShapeSelected() override { return false; }
    bool AnyTextSelected() override { return texts; }
    void Run(DeleteOp op) override { ops.push_back(op); }
};

const Ops kEndStep{Op::ClearSelections, Op::MarkAllDisplayLists, Op::Redraw,
                   Op::MarkProjectModified};

Ops Then(Ops first, const Ops &second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(DeleteAll, EachModuleAsksItsQuestionAndDeletesItsDataOnlyOnOk) {
    const struct {
        int module;
        const char *question;
        Ops ops;
    } cases[] = {
        {0,
         "Are you sure you want to clear all topographic data?  Any unsaved data will be deleted.",
         {Op::ClearSelections, Op::DeleteAllTerrainData, Op::DeleteAllDems}},
        {1,
         "Are you sure you want to clear all Drainage data?  Any unsaved data will be deleted.",
         {Op::ClearSelections}},
        {2,
         "Are you sure you want to clear all Map data?  Any unsaved data will be deleted.",
         {Op::ClearSelections, Op::DeleteAllFeatureObjects, Op::DeleteAllDrawingObjects}},
        {5,
         "Are you sure you want to clear all GIS data?  Any unsaved data will be deleted.",
         {Op::ClearSelections, Op::CloseArcMap, Op::DeleteAllImages, Op::DeleteCadFolder}},
        {6,
         "Are you sure you want to clear all 2D Grid data?  Any unsaved data will be deleted.",
         {Op::ClearSelections, Op::Delete2DGrid}},
        {7,
         "Are you sure you want to clear all ScatterPoint data?  Any unsaved data will be "
         "deleted.",
         {Op::ClearSelections, Op::DeleteAllScatterSets}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.module);
        RecordingDeleteServices ok;
        ok.module = c.module;
        frameDeleteAll(ok);
        EXPECT_EQ(ok.questions, std::vector<std::string>{c.question});
        EXPECT_EQ(ok.ops, c.ops);

        RecordingDeleteServices cancel;
        cancel.module = c.module;
        cancel.answerOk = false;
        frameDeleteAll(cancel);
        EXPECT_TRUE(cancel.ops.empty()) << "Cancel deletes nothing";

        RecordingDeleteServices unasked;
        unasked.module = c.module;
        unasked.confirm = false;
        unasked.answerOk = false;
        frameDeleteAll(unasked);
        EXPECT_TRUE(unasked.questions.empty());
        EXPECT_EQ(unasked.ops, c.ops);
    }
}

TEST(DeleteAll, TheHydraulicModuleNeitherAsksNorDeletes) {
    RecordingDeleteServices services;
    services.module = 4;
    frameDeleteAll(services);
    EXPECT_TRUE(services.questions.empty());
    EXPECT_TRUE(services.ops.empty());
}

TEST(DeleteAll, TheTreeAsksFirstRefusesWithMapDrainageDataAndKeepsTheSimulationOfATin) {
    RecordingDeleteServices drainage;
    drainage.module = 3;
    drainage.drainageNodes = true;
    frameDeleteAll(drainage);
    EXPECT_EQ(drainage.questions.size(), 1u) << "asked even though it then refuses";
    EXPECT_EQ(drainage.messages,
              std::vector<std::string>{"Cannot edit the tree when map drainage data is present"});
    EXPECT_TRUE(drainage.ops.empty());

    RecordingDeleteServices noTin;
    noTin.module = 3;
    frameDeleteAll(noTin);
    EXPECT_EQ(noTin.questions,
              std::vector<std::string>{"Are you sure you want to clear all HEC-1 Tree data?  Any "
                                       "unsaved data will be deleted."});
    EXPECT_EQ(noTin.ops, (Ops{Op::ClearSelections, Op::FreeTreeResults, Op::FreeTreeModelData,
                              Op::DeleteHspfSimulation, Op::ResetHydrologicTrees,
                              Op::ClearRationalData, Op::ClearTr20Data, Op::FreeTreeFileData}));

    RecordingDeleteServices withTin;
    withTin.module = 3;
    withTin.tin = true;
    frameDeleteAll(withTin);
    EXPECT_EQ(withTin.ops, (Ops{Op::ClearSelections, Op::FreeTreeResults, Op::FreeTreeModelData,
                                Op::ClearRationalData, Op::ClearTr20Data, Op::FreeTreeFileData}));

    RecordingDeleteServices cancel;
    cancel.module = 3;
    cancel.answerOk = false;
    frameDeleteAll(cancel);
    EXPECT_TRUE(cancel.ops.empty());
    EXPECT_TRUE(cancel.messages.empty());
}

TEST(DeleteSelection, NothingSelectedBeepsAndStillClearsAndRedraws) {
    RecordingDeleteServices services;
    frameDeleteSelection(services);
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(services.questions.empty());
    EXPECT_EQ(services.ops, kEndStep);
}

TEST(DeleteSelection, FeaturePointsAreCheckedAgainstTheProjectionAndARefusalCountsAsCancel) {
    RecordingDeleteServices ok;
    ok.nodesAndPoints = 3;
    frameDeleteSelection(ok);
    EXPECT_EQ(ok.questions, std::vector<std::string>{"Are you sure you want to clear selected "
                                                     "feature points?  Any unsaved data will be "
                                                     "deleted."});
    EXPECT_EQ(ok.projectionChecks, std::vector<EditedData>{EditedData::ActiveCoverage});
    EXPECT_EQ(ok.ops, Then({Op::DeleteSelectedNodes}, kEndStep));

    for (const bool answer : {false, true}) {
        RecordingDeleteServices stopped;
        stopped.nodesAndPoints = 3;
        stopped.answerOk = answer;
        stopped.projectionOk = !answer;
        frameDeleteSelection(stopped);
        EXPECT_EQ(stopped.projectionChecks.size(), 1u) << "checked also after Cancel";
        EXPECT_EQ(stopped.ops, kEndStep);
    }
}

TEST(DeleteSelection, ArcsAskByTheirPolygonsAndAllArcsGoAtOnce) {
    RecordingDeleteServices some;
    some.arcs = 2;
    some.coverageArcs = 5;
    frameDeleteSelection(some);
    EXPECT_EQ(some.questions, std::vector<std::string>{"Are you sure you want to clear selected "
                                                       "feature arcs?  Any unsaved data will be "
                                                       "deleted."});
    EXPECT_EQ(some.ops, Then({Op::UpdateDemStreamCellsForArcs, Op::DeleteSelectedArcs}, kEndStep));

    RecordingDeleteServices all;
    all.arcs = 5;
    all.coverageArcs = 5;
    all.arcBordersPolygon = true;
    frameDeleteSelection(all);
    EXPECT_EQ(all.questions,
              std::vector<std::string>{
                  "Are you sure you want to clear selected feature arcs (feature polygons attached "
                  "to selected feature arcs will also be deleted)?  Any unsaved data will be "
                  "deleted."});
    EXPECT_EQ(
        all.ops,
        Then({Op::UpdateDemStreamCellsForArcs, Op::DeleteCoverageArcsPolygonsAndNodes}, kEndStep));
}

TEST(DeleteSelection, PolygonsOtherObjectsAndTheirOrder) {
    const auto run = [](auto setUp) {
        RecordingDeleteServices services;
        setUp(services);
        frameDeleteSelection(services);
        return services;
    };
    // All but the universal polygon.
    EXPECT_EQ(run([](auto &s) {
                  s.polygons = 3;
                  s.coveragePolygons = 4;
              }).ops,
              Then({Op::DeleteAllPolygons}, kEndStep));
    const auto somePolygons = run([](auto &s) {
        s.polygons = 2;
        s.coveragePolygons = 4;
    });
    EXPECT_EQ(somePolygons.ops, Then({Op::DeleteSelectedPolygons}, kEndStep));
    EXPECT_TRUE(somePolygons.projectionChecks.empty());
    EXPECT_EQ(run([](auto &s) {
                  s.polygons = 2;
                  s.answerOk = false;
              }).ops,
              kEndStep);
    EXPECT_EQ(run([](auto &s) {
                  s.toolState = 18;
                  s.gages = true;
              }).ops,
              Then({Op::SetSelectedDemCellsNoData}, kEndStep));
    EXPECT_EQ(run([](auto &s) { s.gages = true; }).ops, Then({Op::DeleteSelectedGages}, kEndStep));
    EXPECT_EQ(run([](auto &s) { s.texts = true; }).ops, Then({Op::DeleteSelectedTexts}, kEndStep));
    // Feature objects win over selected tree basins.
    EXPECT_EQ(run([](auto &s) {
                  s.basins = 2;
                  s.coverageSelection = true;
                  s.nodesAndPoints = 1;
              }).ops,
              Then({Op::DeleteSelectedNodes}, kEndStep));
}

TEST(DeleteSelection, VerticesTrianglesDiversionsAndBasins) {
    const struct {
        const char *what;
        void (*setUp)(RecordingDeleteServices &);
        Ops ops;
    } cases[] = {
        {"TIN vertices",
         [](auto &s) {
             s.vertices = 2;
             s.tin = true;
         },
         Then({Op::ResetTinSearchStart, Op::DeleteSelectedTinVertices, Op::FreeTinContours,
               Op::FreeAllTinCaches, Op::FreeAllTinContourLists},
              kEndStep)},
        {"vertices tied to selected nodes",
         [](auto &s) {
             s.vertices = 2;
             s.tin = true;
             s.tiedVertex = true;
             s.coverageNodes = 1;
         },
         Then({Op::ResetTinSearchStart, Op::DeleteSelectedNodes}, kEndStep)},
        {"tree outlets", [](auto &s) { s.vertices = 1; },
         Then({Op::ResetTinSearchStart, Op::DeleteSelectedOutlets}, kEndStep)},
        {"every TIN vertex",
         [](auto &s) {
             s.vertices = 9;
             s.allVertices = true;
             s.tin = true;
         },
         Then({Op::ResetTinSearchStart, Op::RefreshOutletTrees, Op::ClearTinVertices,
               Op::ClearTinTriangles},
              kEndStep)},
        {"every scatter point",
         [](auto &s) {
             s.module = 7;
             s.vertices = 9;
             s.allVertices = true;
             s.scatterSet = true;
             s.tin = true;
         },
         Then({Op::ResetTinSearchStart, Op::ClearScatterVertices}, kEndStep)},
        {"some triangles", [](auto &s) { s.triangles = 2; },
         Then({Op::ResetTinSearchStart, Op::DeleteSelectedTriangles, Op::FreeTinContours,
               Op::FreeAllTinCaches, Op::FreeAllTinContourLists},
              kEndStep)},
        {"every triangle",
         [](auto &s) {
             s.triangles = 2;
             s.allTriangles = true;
         },
         Then({Op::ResetTinSearchStart, Op::ClearTinVertexTriangleLinks, Op::ClearTinTriangles,
               Op::FreeTinContours, Op::FreeAllTinCaches, Op::FreeAllTinContourLists},
              kEndStep)},
        {"diversions",
         [](auto &s) {
             s.diversions = 1;
             s.basins = 1;
         },
         Then({Op::ResetTinSearchStart, Op::DeleteSelectedDiversions}, kEndStep)},
        {"basins", [](auto &s) { s.basins = 1; },
         Then({Op::ResetTinSearchStart, Op::DeleteSelectedBasins}, kEndStep)},
        {"cancelled",
         [](auto &s) {
             s.basins = 1;
             s.answerOk = false;
         },
         kEndStep},
    };
    for (const auto &c : cases) {
        RecordingDeleteServices services;
        c.setUp(services);
        frameDeleteSelection(services);
        EXPECT_EQ(services.ops, c.ops) << c.what;
        EXPECT_EQ(services.questions,
                  std::vector<std::string>{"Are you sure you want to clear selected items?  Any "
                                           "unsaved data will be deleted."})
            << c.what;
    }
}

TEST(DeleteSelection, ScatterPointsAndProjectionRefusalsSkipTheEndStep) {
    RecordingDeleteServices scatter;
    scatter.module = 7;
    scatter.vertices = 2;
    scatter.scatterSet = true;
    frameDeleteSelection(scatter);
    EXPECT_EQ(scatter.ops, (Ops{Op::ResetTinSearchStart, Op::DeleteSelectedScatterVertices}));
    EXPECT_EQ(scatter.projectionChecks, std::vector<EditedData>{EditedData::ActiveScatterSurface});

    RecordingDeleteServices refused;
    refused.vertices = 2;
    refused.tin = true;
    refused.projectionOk = false;
    frameDeleteSelection(refused);
    EXPECT_EQ(refused.ops, Ops{Op::ResetTinSearchStart});
    EXPECT_EQ(refused.projectionChecks, std::vector<EditedData>{EditedData::ActiveTin});

    RecordingDeleteServices unasked;
    unasked.confirm = false;
    unasked.answerOk = false;
    unasked.basins = 1;
    frameDeleteSelection(unasked);
    EXPECT_TRUE(unasked.questions.empty());
    EXPECT_EQ(unasked.ops, Then({Op::ResetTinSearchStart, Op::DeleteSelectedBasins}, kEndStep));
}

} // namespace

#include "shared/datasets/DatasetOperations.h"

#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/AsciiDatasetFile.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/Gages.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "shared/etree/ETreeItemTIN.h"
#include "shared/mfc/EGraphicsWindowRefreshPauser.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpFrameImage.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/DatasetFixtures.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// An active TIN of four vertices; its datasets go at the end.
class ActiveTin : public ::testing::Test {
  protected:
    void SetUp() override {
        tin.id = 3;
        tin.treeItem = tinItem.get();
        tin.vertices.count = 4;
        tinItem->SetVertices(&tin.vertices);
        tnActivateTin(&tin);
    }
    void TearDown() override {
        tnActivateTin(nullptr);
        fnDeleteAllFunctions(&tin.vertices.scalarDatasets);
        fnDeleteAllFunctions(&tin.vertices.vectorDatasets);
        fnDeleteAllFunctions(&other);
        frameCurrentModuleHook() = nullptr;
    }

    std::vector<float> ValuesAt(functionrec *dataset, double time) {
        std::vector<float> values;
        std::vector<unsigned char> flags;
        EXPECT_TRUE(dataset->GetValuesAtTime(time, values, flags));
        return values;
    }

    functionrec *Transient(FunctionList &list, const std::string &name, float base) {
        functionrec *dataset = fnNewFunction(&list, 109, tinItem.get(), 0);
        dataset->SetName(name);
        yvd_test::WriteDatasetSteps(*dataset, {{0, {base, base + 1, base + 2, base + 3}, {}},
                                               {1, {base, base, base, base}, {1, 0, 1, 0}},
                                               {2, {0, 0, 0, base}, {}}});
        return dataset;
    }

    tinrecord tin;
    std::unique_ptr<ETreeItemTIN> tinItem = std::make_unique<ETreeItemTIN>(&tin);
    FunctionList other;
};

} // namespace

TEST_F(ActiveTin, OneStepDatasetsFromValuesInMemory) {
    const float values[] = {1, 9, 4, 2};
    const unsigned char flags[] = {1, 1, 0, 1};
    functionrec *dataset = fnNewFunctionToScalarList(&tin.vertices.scalarDatasets, 0, "depth",
                                                     values, 4, 4, 1, 9, flags, nullptr, 109);
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(dataset->treeItem->GetParent(), tinItem.get());
    EXPECT_EQ(dataset->GetNameStd(), "depth");
    ASSERT_EQ(dataset->GetNumTimeSteps(), 1);
    EXPECT_EQ(dataset->GetTime(0), 0.0);
    EXPECT_EQ(dataset->GetTimeStepMin(0), 1.0);
    EXPECT_EQ(dataset->GetTimeStepMax(0), 9.0);
    EXPECT_EQ(dataset->min, 1.0);
    EXPECT_EQ(dataset->max, 9.0);
    EXPECT_EQ(dataset->contourOptions->datamax, 9.0);
    EXPECT_EQ(dataset->GetActiveTimeStepIndex(), 0);
    EXPECT_EQ(tin.vertices.scalarDatasets.GetActiveFunction(), dataset);
    EXPECT_EQ(ValuesAt(dataset, 0), std::vector<float>({1, 9, 4, 2}));
    unsigned char active = 1;
    EXPECT_EQ(
        fnGetScalarDatumFromBinaryFile(dataset->path, dataset->StepAt(0)->offset, 3, active, 4),
        4.0f);
    EXPECT_EQ(active, 0);
}

TEST_F(ActiveTin, OneStepDatasetsHaveTheirContourIntervalsRebuilt) {
    const float values[] = {1, 2, 3, 4};
    functionrec *dataset = fnNewFunctionToScalarList(&tin.vertices.scalarDatasets, 0, "depth",
                                                     values, 4, 4, 1, 4, nullptr, nullptr, 109);
    ASSERT_NE(dataset, nullptr);
    ASSERT_NE(dataset->contourOptions, nullptr);
    // The default 20 levels, spread over the dataset's range.
    const std::vector<double> &levels = dataset->contourOptions->values;
    ASSERT_EQ(levels.size(), 20u);
    EXPECT_GE(levels.front(), 1.0);
    EXPECT_LE(levels.back(), 4.0);
}

TEST_F(ActiveTin, DeletingADatasetDeletesItsGageCurveGroup) {
    functionrec *dataset = fnNewFunction(&tin.vertices.scalarDatasets, 109, tinItem.get(), 0);
    functionrec *stranger = fnNewFunction(&other, 109, nullptr, 0);
    gagerec *gage = gaCreateGage();
    for (functionrec *owner : {dataset, stranger})
        gaiCreateGageCurve(*gage)->group = gaiCreateCurvegroup(owner, "depth");
    {
        yvd_test::CapturedMessages messages;
        fnDeleteFunction(&tin.vertices.scalarDatasets, stranger);
    }
    fnDeleteFunction(&tin.vertices.scalarDatasets, dataset);
    ASSERT_EQ(gaGages().groups.size(), 1u);
    EXPECT_EQ(gaGages().groups.front().dataset, stranger);
    ASSERT_EQ(gage->curves.size(), 1u);
    EXPECT_EQ(gage->curves.front().group->dataset, stranger);
    gaDeleteAllGages();
}

TEST_F(ActiveTin, CopiesHaveTheirOwnFilesAndTheSourceActiveDataset) {
    Transient(tin.vertices.scalarDatasets, "a", 10);
    functionrec *b = Transient(tin.vertices.scalarDatasets, "b", 20);
    tin.vertices.scalarDatasets.SetActiveFunction(b);
    b->SetActiveTimeStepIndex(1);
    ASSERT_TRUE(
        fnCopyScalarFunctionList(&other, &tin.vertices.scalarDatasets, 4, 4, 1, tinItem.get()));
    ASSERT_EQ(other.GetCount(), 2);
    functionrec *copyA = other.GetHead();
    functionrec *copyB = copyA->next;
    EXPECT_EQ(copyA->GetNameStd(), "a");
    EXPECT_EQ(copyB->GetNumTimeSteps(), 3);
    EXPECT_NE(copyB->path, b->path);
    EXPECT_EQ(other.GetActiveFunction(), copyB);
    EXPECT_EQ(copyB->GetActiveTimeStepIndex(), 1);
    EXPECT_EQ(ValuesAt(copyB, 2), std::vector<float>({0, 0, 0, 20}));
    std::vector<float> values;
    std::vector<unsigned char> flags;
    const int four = 4;
    ASSERT_TRUE(copyB->GetValues(1, values, flags, &four, &four));
    EXPECT_EQ(flags, std::vector<unsigned char>({1, 0, 1, 0}));
}

TEST_F(ActiveTin, AFailedCopyLeavesTheDestinationAsItWas) {
    functionrec *kept = Transient(other, "kept (elev)", 1);
    other.SetActiveFunction(kept);
    other.SetDisplayedFunction(kept);
    Transient(tin.vertices.scalarDatasets, "a", 10);
    functionrec *b = Transient(tin.vertices.scalarDatasets, "b (elev)", 20);
    tin.vertices.scalarDatasets.SetActiveFunction(b);
    tin.vertices.scalarDatasets.SetDisplayedFunction(b);
    // The values of the last step of the second dataset are cut short.
    std::filesystem::resize_file(b->path,
                                 static_cast<std::uintmax_t>(b->StepAt(2)->offset + 9 + 4));
    yvd_test::CapturedMessages messages;
    EXPECT_FALSE(fnCopyScalarFunctionList(&other, &tin.vertices.scalarDatasets, 4, 4, 1, nullptr));
    EXPECT_EQ(other.GetCount(), 1);
    EXPECT_EQ(other.GetHead(), kept);
    EXPECT_EQ(other.GetActiveFunction(), kept);
    EXPECT_EQ(other.GetDisplayedFunction(), kept);
    EXPECT_EQ(kept->GetNameStd(), "kept (elev)");
    EXPECT_EQ(ValuesAt(kept, 0), std::vector<float>({1, 2, 3, 4}));
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(ActiveTin, ElevationEditsWidenTheRangeOfTheDisplayedDataset) {
    frameCurrentModuleHook() = [] { return 0; };
    functionrec *elevation = Transient(tin.vertices.scalarDatasets, "z", 0);
    tin.vertices.scalarDatasets.SetDisplayedFunction(elevation);
    elevation->activeStep->min = 1;
    elevation->activeStep->max = 4;
    elevation->SetMin(0);
    elevation->SetMax(4);
    fnSetTimeRangeOfActive(2);
    EXPECT_EQ(elevation->activeStep->min, 1);
    EXPECT_EQ(elevation->activeStep->max, 4);
    fnSetTimeRangeOfActive(5);
    EXPECT_EQ(elevation->activeStep->min, 1);
    EXPECT_EQ(elevation->activeStep->max, 5);
    EXPECT_EQ(elevation->min, 0);
    EXPECT_EQ(elevation->max, 5);
    EXPECT_EQ(elevation->contourOptions->datamax, 5);
}

TEST(GridOperations, TheWorkingGridIsTheFirstFramesGridForTheOperation) {
    auto grid = std::make_unique<fdgridrecord>();
    grid->ncellsx = 2;
    grid->ncellsy = 1;
    grid->fdAllocateRecords(2, 6);
    fdgridframe empty;
    fdgridframe holding;
    holding.grid = grid.get();
    fdGridFrameList() = {&empty, &holding};
    FunctionList *scalars = nullptr;
    FunctionList *vectors = nullptr;
    fnGetObjectFunctionLists(6, nullptr, &scalars, &vectors);
    EXPECT_EQ(scalars, &grid->scalarlist);
    EXPECT_EQ(vectors, &grid->vectorlist);
    EXPECT_EQ(fdCurrentGrid, nullptr);
    fnGetObjectFunctionLists(3, nullptr, &scalars, &vectors);
    EXPECT_EQ(scalars, nullptr);

    noBuildGridNodeElevationFunction(grid.get(), 6);
    functionrec *elevation = grid->scalarlist.GetActiveFunction();
    const float values[] = {-3, 7};
    grid->cells[0]->active = false;
    fnUpdateGridStepRange(values, 6);
    EXPECT_EQ(elevation->activeStep->min, 7);
    EXPECT_EQ(elevation->activeStep->max, 7);
    EXPECT_EQ(elevation->max, 7);
    // With no active cell the range stays as it was.
    grid->cells[1]->active = false;
    fnUpdateGridStepRange(values, 6);
    EXPECT_EQ(elevation->activeStep->min, 7);
    EXPECT_EQ(elevation->activeStep->max, 7);
    fdGridFrameList().clear();
}

TEST(GridOperations, SolutionDatasetsAreTheScalarAndVectorChildren) {
    zyl::ETreeItem solution(zyl::ETreeItem::TISOLUTION, 0);
    FunctionList scalars;
    FunctionList vectors;
    functionrec *scalar = fnNewFunction(&scalars, 109, &solution, 0);
    solution.AddChild(std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TIFOLDER, 0), false);
    functionrec *vector = fnNewFunction(&vectors, 2, &solution, 0);
    std::vector<functionrec *> found = {nullptr};
    fnGetSolutionFunctions(&solution, found);
    EXPECT_EQ(found, std::vector<functionrec *>({scalar, vector}));
    fnGetSolutionFunctions(scalar->treeItem, found);
    EXPECT_EQ(found.size(), 2u);
    fnDeleteAllFunctions(&scalars);
    fnDeleteAllFunctions(&vectors);
}

TEST_F(ActiveTin, ChangingTheActiveDatasetLoadsTheVerticesAndAsksForARedraw) {
    int refreshes = 0;
    int framings = 0;
    zyl::EGraphicsWindowRefreshPauser::Hooks().postRefresh = [&refreshes] { ++refreshes; };
    dpFrameImageHook() = [&framings](int, int, int) { ++framings; };
    dpClearDisplayFlags();
    fnActiveFunctionChanged(0, 0, nullptr, nullptr);
    EXPECT_EQ(refreshes, 0);
    EXPECT_FALSE(dpGetDisplayFlag(14));

    std::vector<vertexrec> points(4);
    for (int i = 0; i < 4; ++i) {
        points[i].id = 4 - i;
        points[i].next = i + 1 < 4 ? &points[i + 1] : nullptr;
    }
    tin.vertices.head = &points[0];
    tin.contours = std::make_unique<ContourListRec>();
    functionrec *dataset = Transient(tin.vertices.scalarDatasets, "a", 10);
    tin.vertices.scalarDatasets.SetActiveFunction(dataset);
    fnActiveFunctionChanged(0, 0, nullptr, nullptr);
    EXPECT_EQ(points[0].activeValue, 13);
    EXPECT_EQ(points[3].activeValue, 10);
    EXPECT_EQ(tin.contours, nullptr);
    EXPECT_TRUE(dpGetDisplayFlag(14));
    EXPECT_TRUE(dpGetDisplayFlag(84));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(framings, 1);
    const float overrides[] = {-1, -2, -3, -4};
    tin.vertices.scalarDatasets.overrideValues = overrides;
    fnActiveFunctionChanged(0, 0, &tin, nullptr);
    EXPECT_EQ(points[0].activeValue, -4);
    tin.vertices.scalarDatasets.overrideValues = nullptr;
    tin.vertices.head = nullptr;
    zyl::EGraphicsWindowRefreshPauser::Hooks() = zyl::GraphicsRefreshHooks();
    dpFrameImageHook() = nullptr;
}

TEST_F(ActiveTin, DuplicatesJoinTheirOwnListWithTheirOwnFile) {
    tinItem->SetVertices(&tin.vertices, 3);
    functionrec *vector = fnNewFunction(&tin.vertices.vectorDatasets, 2, tinItem.get(), 0);
    vector->SetName("flow");
    vector->vectorType = 1;
    std::FILE *file = fnInitializeBinaryFile(3000, 1, vector->path);
    fnWriteVectorDataSetInfoToBinaryFile(4, 4, 3, 1, "flow", file);
    const std::vector<Pt3d> vectors(4, Pt3d(1, 2, 3));
    for (const double time : {5.0, 1.0}) {
        timesteprec *step = fniNewFunctionTimeStep(vector);
        step->time = time;
        step->offset = fnWriteVectorTimeStepToBinaryFile(4, 4, nullptr, vectors.data(), time, file);
    }
    std::fclose(file);
    vector->SetActiveTimeStepIndex(1);

    functionrec *copy = fnDuplicateFunction(vector);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(tin.vertices.vectorDatasets.GetCount(), 2);
    EXPECT_EQ(copy->GetNameStd(), "flow");
    EXPECT_EQ(copy->treeItem->GetParent(), tinItem.get());
    EXPECT_EQ(copy->GetTime(0), 1.0);
    EXPECT_EQ(copy->GetActiveTimeStepIndex(), 1);
    const std::string bytes = yvd_test::ReadWholeFile(copy->path);
    std::int32_t cards[5];
    std::memcpy(cards, bytes.data() + 28, sizeof cards);
    EXPECT_EQ(std::vector<std::int32_t>(cards, cards + 5),
              std::vector<std::int32_t>({140, 150, 1, 160, 3}));
    std::vector<unsigned char> flags;
    EXPECT_EQ(fnReadStepVectors(copy, copy->StepAt(1), 4, 4, flags)[3], Pt3d(1, 2, 3));
    EXPECT_EQ(fnDuplicateFunction(nullptr), nullptr);
    functionrec *loose = fnNewFunction(&other, 109, nullptr, 0);
    EXPECT_EQ(fnDuplicateFunction(loose), nullptr);
}

namespace {

// The lines of a file that start with one of the card words given.
std::vector<std::string> CardLines(const std::string &path) {
    std::vector<std::string> cards;
    std::istringstream lines(yvd_test::ReadWholeFile(path));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && std::isalpha(static_cast<unsigned char>(line[0])))
            cards.push_back(line.substr(0, line.find(' ')));
    return cards;
}

} // namespace

TEST_F(ActiveTin, AsciiFilesOfAllDatasetsOfAnObject) {
    yvd_test::ScratchFolder folder;
    functionrec *elevation = Transient(tin.vertices.scalarDatasets, "z", 0);
    tin.vertices.scalarDatasets.SetDisplayedFunction(elevation);
    Transient(tin.vertices.scalarDatasets, "depth", 1);
    Transient(tin.vertices.scalarDatasets, "flow_Mag", 2)->vectorType = 1;
    functionrec *flow = fnNewFunction(&tin.vertices.vectorDatasets, 2, tinItem.get(), 0);
    std::FILE *file = fnInitializeBinaryFile(3000, 1, flow->path);
    fnWriteVectorDataSetInfoToBinaryFile(4, 4, 3, 0, "flow", file);
    const std::vector<Pt3d> vectors(4, Pt3d(1, 0, 0));
    fniNewFunctionTimeStep(flow)->offset =
        fnWriteVectorTimeStepToBinaryFile(4, 4, nullptr, vectors.data(), 0, file);
    std::fclose(file);

    const std::string path = (folder.Path() / "all.dat").string();
    fnWriteAsciiObjectDataSets(path, 0, 3000, false);
    EXPECT_EQ(CardLines(path),
              std::vector<std::string>({"DATASET", "OBJTYPE", "REFTIME", "BEGSCL", "OBJID",
                                        "ND",      "NC",      "NAME",    "TS",     "TS",
                                        "TS",      "ENDDS",   "REFTIME", "BEGVEC", "OBJID",
                                        "ND",      "NC",      "NAME",    "TS",     "ENDDS"}));
    EXPECT_NE(yvd_test::ReadWholeFile(path).find("1.00000000e+000 0.00000000e+000 "
                                                 "0.00000000e+000\n"),
              std::string::npos);
    fnWriteAsciiObjectDataSets(path, 0, 1000, true);
    const std::vector<std::string> withElevation = CardLines(path);
    EXPECT_EQ(std::count(withElevation.begin(), withElevation.end(), "BEGSCL"), 2);

    tinrecord empty;
    empty.vertices.count = 4;
    tin.next = &empty;
    tnTinList().head = &tin;
    fnWriteAsciiAllObjectsDataSets(path, 0, 2000, false);
    EXPECT_EQ(CardLines(path), std::vector<std::string>({"DATASET", "OBJTYPE", "BEGVEC", "OBJID",
                                                         "ND", "NC", "NAME", "TS", "ENDDS"}));
    tnTinList().head = nullptr;
    tin.next = nullptr;

    // A step that cannot be read leaves no file.
    std::filesystem::remove(flow->path);
    yvd_test::CapturedMessages messages;
    fnWriteAsciiObjectDataSets(path, 0, 3000, false);
    EXPECT_FALSE(std::filesystem::exists(path));
    fnWriteAsciiObjectDataSets(path, 5, 3000, false);
    EXPECT_EQ(messages.shown.back(), std::make_pair(2, std::string("No data currently defined")));
}

#include "shared/datasets/DatasetsFromVectors.h"

#include "Shared1/util/StringPrintf.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/AsciiDatasetFile.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/Hydrology/gssha/ECellAtts.h"
#include "source/Hydrology/gssha/GridCellValuesFromFunction.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/DatasetFixtures.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A current cell-centred 2 x 2 grid.
class CurrentGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        grid = std::make_unique<fdgridrecord>();
        grid->ncellsx = grid->ncellsy = 2;
        grid->fdAllocateRecords(4, 9);
        for (int i = 0; i < 4; ++i)
            grid->cells[i]->id = i + 1;
        fdCurrentGrid = grid.get();
    }
    void TearDown() override {
        fnIndexMapMode = false;
        fdCurrentGrid = nullptr;
        fnDeleteAllFunctions(&grid->scalarlist);
        grid.reset();
    }

    functionrec *Create(const std::vector<std::vector<float>> &values,
                        const std::vector<double> &times,
                        const std::vector<std::vector<unsigned char>> *activity = nullptr) {
        return grid->scalarlist.CreateDataSetFromVectors("depth", values, times, 4, 6, 0, activity,
                                                         nullptr, nullptr, nullptr);
    }

    std::unique_ptr<fdgridrecord> grid;
    yvd_test::ScratchFolder folder;
};

} // namespace

TEST_F(CurrentGrid, DatasetsFromValueVectorsAreSortedAndActive) {
    functionrec *dataset = Create({{4, 3, 2, 1}, {1, 2, 3, 9}}, {7200, 3600});
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(dataset->treeItem->GetParent(), grid->treeitem);
    EXPECT_EQ(dataset->GetNumTimeSteps(), 2);
    EXPECT_EQ(dataset->GetTime(0), 3600);
    EXPECT_EQ(dataset->GetActiveTimeStepIndex(), 0);
    EXPECT_EQ(dataset->GetTimeStepMax(0), 9);
    EXPECT_EQ(dataset->GetTimeStepMin(1), 1);
    EXPECT_EQ(dataset->min, 1);
    EXPECT_EQ(dataset->max, 9);
    EXPECT_EQ(grid->scalarlist.GetActiveFunction(), dataset);
    std::vector<float> values;
    std::vector<unsigned char> flags;
    ASSERT_TRUE(dataset->GetValuesAtTime(3600, values, flags));
    EXPECT_EQ(values, std::vector<float>({1, 2, 3, 9}));
    // The cells' own activity goes with every step.
    EXPECT_EQ(flags, std::vector<unsigned char>({1, 1, 1, 1}));

    const float stepValues[] = {1, 2, 3};
    const float *arrays[] = {stepValues};
    functionrec *single = grid->scalarlist.CreateDataSetFromArrays(
        "one", arrays, 3, 4, nullptr, 1, 0, -9999999.0, nullptr, nullptr, nullptr, nullptr, false);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->GetTime(0), 0);
    EXPECT_EQ(single->GetTimeStepMin(0), 1);
    EXPECT_EQ(single->GetTimeStepMax(0), 3);
}

TEST_F(CurrentGrid, ArraysCarryOneFlagPerActiveItem) {
    // Five values over four cells: each step's flags are read four long.
    const float first[] = {1, 2, 3, 4, 5};
    const float second[] = {5, 4, 3, 2, 1};
    const float *values[] = {first, second};
    const unsigned char flagsOfFirst[] = {1, 0, 1, 1};
    const unsigned char flagsOfSecond[] = {0, 1, 1, 1};
    const unsigned char *activity[] = {flagsOfFirst, flagsOfSecond};
    const double times[] = {0, 60};
    functionrec *dataset =
        grid->scalarlist.CreateDataSetFromArrays("flagged", values, 5, 4, times, 2, 6, -9999999.0,
                                                 nullptr, nullptr, activity, nullptr, false);
    ASSERT_NE(dataset, nullptr);
    std::vector<float> read;
    std::vector<unsigned char> flags;
    ASSERT_TRUE(dataset->GetValuesAtTime(60, read, flags));
    EXPECT_EQ(flags, std::vector<unsigned char>({0, 1, 1, 1}));

    // A step without flags after one with them is uneven, not read.
    yvd_test::CapturedMessages messages;
    const unsigned char *missing[] = {flagsOfFirst, nullptr};
    EXPECT_EQ(grid->scalarlist.CreateDataSetFromArrays("missing", values, 5, 4, times, 2, 6,
                                                       -9999999.0, nullptr, nullptr, missing,
                                                       nullptr, false),
              nullptr);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(CurrentGrid, UnevenStepsAreRefused) {
    yvd_test::CapturedMessages messages;
    EXPECT_EQ(Create({}, {}), nullptr);
    EXPECT_EQ(Create({{1, 2, 3, 4}, {1, 2}}, {0, 1}), nullptr);
    const std::vector<std::vector<unsigned char>> shortFlags = {{1, 1}};
    EXPECT_EQ(Create({{1, 2, 3, 4}}, {}, &shortFlags), nullptr);
    EXPECT_EQ(Create({{1, 2, 3, 4}, {1, 2, 3, 4}}, {0}), nullptr);
    EXPECT_EQ(grid->scalarlist.GetCount(), 0);
    EXPECT_EQ(messages.shown.size(), 3u);
}

TEST_F(CurrentGrid, IndexMapsRecordTheTruncatedValueOfActiveCells) {
    fnIndexMapMode = true;
    dpClearDisplayFlags();
    const std::vector<std::vector<unsigned char>> activity = {{1, 0, 1, 1}};
    functionrec *map = grid->scalarlist.CreateDataSetFromVectors(
        "soil:type", {{2.9f, 5, -2.9f, 3e10f}}, {}, 4, 6, 0, &activity, nullptr, nullptr, nullptr);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->treeItem->GetFileName(), "soil_type.idx");
    EXPECT_TRUE(dpGetDisplayFlag(98));
    EXPECT_EQ(map->treeItem->GetKind(), zyl::ETreeItem::TIINDEXMAP);
    EXPECT_EQ(map->treeItem->GetParent()->GetName(), "Index Maps");
    EXPECT_FALSE(grid->cells[1]->active);
    EXPECT_EQ(grid->cells[0]->cellAtts->records.at("soil:type"),
              (gssha::ECellAtts::Record{2, -1, -1, -1, -1, 0}));
    EXPECT_EQ(grid->cells[1]->cellAtts, nullptr);
    EXPECT_EQ(grid->cells[2]->cellAtts->records.at("soil:type")[0], -2);
    // A value no index can hold gives no index.
    EXPECT_EQ(grid->cells[3]->cellAtts->records.at("soil:type")[0], -1);
}

TEST_F(CurrentGrid, NewDatasetsRebuildTheirContoursAndIndexMapsTheirCellValues) {
    std::vector<functionrec *> evaluated;
    GridCellValuesFromFunctionHook() = [&evaluated](functionrec *dataset, fdgridrecord *over,
                                                    const unsigned char *palette) {
        // The active GSSHA grid and no palette.
        EXPECT_EQ(over, nullptr);
        EXPECT_EQ(palette, nullptr);
        evaluated.push_back(dataset);
    };
    functionrec *plain = Create({{1, 2, 3, 4}}, {});
    fnIndexMapMode = true;
    functionrec *map = Create({{1, 2, 3, 4}}, {});
    GridCellValuesFromFunctionHook() = nullptr;
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(map, nullptr);
    // Both have their default 20 levels.
    for (functionrec *dataset : {plain, map})
        EXPECT_EQ(dataset->contourOptions->values.size(), 20u);
    EXPECT_EQ(evaluated, std::vector<functionrec *>({map}));
}

TEST_F(CurrentGrid, TheAsciiFileOfOneDatasetMatchesByteForByte) {
    functionrec *dataset = Create({{1, 2, 3, 4}}, {});
    ASSERT_NE(dataset, nullptr);
    dataset->SetName("depth (active)");
    dataset->refTime.unit = 1;
    dataset->refTime.stepunit = 4;
    dataset->refTime.year = 2020;
    dataset->refTime.month = 3;
    dataset->refTime.days = 1.5;
    // Written without activity flags.
    dataset->ResetBinaryFile();
    yvd_test::WriteDatasetSteps(*dataset, {{0, {1, 2, 3, 4}, {}}});
    const std::string path = (folder.Path() / "depth.dat").string();
    fnWriteAsciiDataSet(path, dataset, 4, 1000, true);
    EXPECT_EQ(yvd_test::ReadWholeFile(path), "DATASET\n"
                                             "OBJTYPE grid2d\n"
                                             "REFTIME  s d 2020 3 1.50\n"
                                             "BEGSCL\n"
                                             "OBJID " +
                                                 std::to_string(grid->id) +
                                                 "\n"
                                                 "ND      4\n"
                                                 "NC      4\n"
                                                 "NAME \"depth\"\n"
                                                 "TS 0 0.00000000e+000\n"
                                                 "1.00000000e+000\n"
                                                 "2.00000000e+000\n"
                                                 "3.00000000e+000\n"
                                                 "4.00000000e+000\n"
                                                 "ENDDS\n");

    dataset->ClearTimeSteps();
    fnWriteAsciiDataSet(path, dataset, 4, 2000, true);
    const std::string empty = yvd_test::ReadWholeFile(path);
    EXPECT_NE(empty.find("BEGVEC\nOBJID"), std::string::npos);
    EXPECT_NE(empty.find("NC      4\nENDDS\n"), std::string::npos);
    EXPECT_EQ(empty.find("NAME"), std::string::npos);
}

TEST_F(CurrentGrid, AsciiStepsWithFlagsAndAStepThatCannotBeRead) {
    const std::vector<std::vector<unsigned char>> activity = {{1, 0, 1, 1}};
    functionrec *dataset = Create({{1.25f, -2, 3, 4}}, {90}, &activity);
    dataset->refTime.unit = 9;
    const std::string path = (folder.Path() / "flags.dat").string();
    fnWriteAsciiDataSet(path, dataset, 4, 1000, false);
    const std::string text = yvd_test::ReadWholeFile(path);
    EXPECT_EQ(text.find("REFTIME"), std::string::npos);
    EXPECT_NE(text.find("TS 1 9.00000000e+001\n1\n0\n1\n1\n1.25000000e+000\n-2.00000000e+000\n"),
              std::string::npos);

    std::filesystem::remove(dataset->path);
    yvd_test::CapturedMessages messages;
    fnWriteAsciiDataSet(path, dataset, 4, 1000, true);
    EXPECT_FALSE(std::filesystem::exists(path));
    fnWriteAsciiDataSet(path, nullptr, 4, 1000, true);
    EXPECT_EQ(messages.shown.back(), std::make_pair(2, std::string("No data currently defined")));
}

TEST(DatasetTimeStepTexts, DatesCountInTheReferenceUnit) {
    FunctionList list;
    functionrec *dataset = fnNewFunction(&list, 0, nullptr, 0);
    dataset->refTime.unit = 3;
    dataset->refTime.year = 1899;
    dataset->refTime.month = 1;
    dataset->refTime.day = 1;
    dataset->refTime.hour = 0;
    dataset->refTime.minutes = 0;
    for (const double time : {90.0, 24 * 60 * 365 * 2.0 + 13 * 60 + 5})
        fniNewFunctionTimeStep(dataset)->time = time;
    dataset->SortTimeSteps();
    std::vector<std::string> dates;
    std::vector<std::string> times;
    dataset->GetTimeStepDateTimeStrings(dates, times);
    EXPECT_EQ(dates, std::vector<std::string>({"1/1/1899", "01/01/1901"}));
    EXPECT_EQ(times, std::vector<std::string>({"1:30:00 AM", "01:05:00 PM"}));
    std::vector<std::string> texts;
    dataset->GetTimeStepStrings(texts, true);
    EXPECT_EQ(texts[0], "01/01/1899 01:30:00 AM");
    dataset->GetTimeStepStrings(texts, false);
    EXPECT_EQ(texts[2], "90.000000");
    dataset->StepAt(0)->time = 5;
    dates.clear();
    times.clear();
    dataset->GetTimeStepDateTimeStrings(dates, times);
    EXPECT_EQ(times[0], "0:05:00 AM");
    fnDeleteAllFunctions(&list);
}

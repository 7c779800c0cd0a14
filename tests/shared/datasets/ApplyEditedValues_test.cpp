#include "shared/datasets/ApplyEditedValues.h"

#include "shared/datasets/BinaryDatasetFile.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "shared/etree/ETreeItemTIN.h"
#include "source/Main/frameCurrentModule.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/DatasetFixtures.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// An active TIN of four vertices with a dataset "depth (active)" of two
// steps, the first active, with flags.
class EditedTinDataset : public ::testing::Test {
  protected:
    void SetUp() override {
        tin.id = 5;
        tin.treeItem = tinItem.get();
        tin.vertices.count = 4;
        tinItem->SetVertices(&tin.vertices);
        tnActivateTin(&tin);
        frameCurrentModuleHook() = [] { return 0; };
        dataset = fnNewFunction(&list(), 109, tinItem.get(), 0);
        dataset->SetName("depth (active)");
        yvd_test::WriteDatasetSteps(*dataset,
                                    {{0, {1, 2, 3, 4}, {1, 1, 0, 1}}, {10, {5, 6, 7, 8}, {}}});
        list().SetActiveFunction(dataset);
        list().SetDisplayedFunction(dataset);
    }
    void TearDown() override {
        frameCurrentModuleHook() = nullptr;
        tnActivateTin(nullptr);
        fnDeleteAllFunctions(&list());
    }
    FunctionList &list() { return tin.vertices.scalarDatasets; }

    std::vector<float> Values(functionrec *of, int step, std::vector<unsigned char> *flags) {
        std::vector<float> values;
        std::vector<unsigned char> read;
        const int count = 4;
        EXPECT_TRUE(of->GetValues(step, values, read, &count, &count));
        if (flags)
            *flags = read;
        return values;
    }

    tinrecord tin;
    std::unique_ptr<ETreeItemTIN> tinItem = std::make_unique<ETreeItemTIN>(&tin);
    functionrec *dataset = nullptr;
};

} // namespace

TEST_F(EditedTinDataset, TheRebuiltDatasetTakesTheOldNameFileAndItem) {
    const std::string path = dataset->path;
    zyl::ETreeItem *item = dataset->treeItem;
    const std::int64_t edited = dataset->StepAt(0)->offset;
    functionrec *rebuilt = fnApplyEditedScalarValues(4, 4, true, {1, 2, 7.5, 4}, edited, dataset);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(list().GetCount(), 1);
    EXPECT_EQ(list().GetHead(), rebuilt);
    EXPECT_EQ(list().GetActiveFunction(), rebuilt);
    EXPECT_EQ(list().GetDisplayedFunction(), rebuilt);
    EXPECT_EQ(rebuilt->GetNameStd(), "depth (elev)");
    EXPECT_EQ(rebuilt->path, path);
    EXPECT_EQ(rebuilt->treeItem, item);
    EXPECT_EQ(item->GetDataSet(), rebuilt);
    EXPECT_EQ(rebuilt->GetActiveTimeStepIndex(), 0);
    EXPECT_EQ(std::filesystem::directory_entry(path).exists(), true);

    std::vector<unsigned char> flags;
    EXPECT_EQ(Values(rebuilt, 0, &flags), (std::vector<float>{1, 2, 7.5, 4}));
    EXPECT_EQ(flags, (std::vector<unsigned char>{1, 1, 0, 1}));
    EXPECT_EQ(Values(rebuilt, 1, &flags), (std::vector<float>{5, 6, 7, 8}));
    EXPECT_TRUE(flags.empty());
    EXPECT_EQ(rebuilt->GetTime(1), 10);
    EXPECT_EQ(rebuilt->GetTimeStepMax(0), 7.5);
    EXPECT_EQ(rebuilt->min, 1);
    EXPECT_EQ(rebuilt->GetMax(), 8);
}

TEST_F(EditedTinDataset, AFailedReplacementKeepsTheOldDatasetAndFile) {
    // A file on another file system cannot be renamed over.
    if (!std::filesystem::is_directory("/dev/shm"))
        GTEST_SKIP() << "no second file system";
    const std::string elsewhere = "/dev/shm/yvd-edited-" + std::to_string(::getpid()) + ".scl";
    std::filesystem::copy_file(dataset->path, elsewhere);
    std::filesystem::remove(dataset->path);
    dataset->path = elsewhere;
    const auto before = std::filesystem::file_size(elsewhere);
    functionrec *rebuilt;
    {
        yvd_test::CapturedMessages messages;
        rebuilt = fnApplyEditedScalarValues(4, 4, true, {9, 9, 9, 9}, dataset->StepAt(0)->offset,
                                            dataset);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].first, 3);
    }
    EXPECT_EQ(rebuilt, nullptr);
    EXPECT_EQ(list().GetCount(), 1);
    EXPECT_EQ(list().GetHead(), dataset);
    EXPECT_EQ(dataset->treeItem->GetDataSet(), dataset);
    EXPECT_EQ(std::filesystem::file_size(elsewhere), before);
    EXPECT_EQ(Values(dataset, 0, nullptr), (std::vector<float>{1, 2, 3, 4}));
    std::filesystem::remove(elsewhere);
}

TEST_F(EditedTinDataset, ADatasetOfAnotherModulesObjectIsRefused) {
    frameCurrentModuleHook() = [] { return 7; };
    yvd_test::CapturedMessages messages;
    EXPECT_EQ(
        fnApplyEditedScalarValues(4, 4, true, {9, 9, 9, 9}, dataset->StepAt(0)->offset, dataset),
        nullptr);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(list().GetHead(), dataset);
}

#include "shared/datasets/FunctionList.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/vertexset.h"
#include "support/CapturedMessages.h"
#include "support/DatasetFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

class TinDatasets : public ::testing::Test {
  protected:
    void TearDown() override {
        fnDeleteAllFunctions(&vertices.scalarDatasets);
        fnDeleteAllFunctions(&vertices.vectorDatasets);
    }

    functionrec *NewScalar(const std::string &name) {
        functionrec *dataset =
            fnNewFunction(&vertices.scalarDatasets, zyl::ETreeItem::TIFUNC, tinItem.get(), 0);
        dataset->SetName(name);
        return dataset;
    }

    vertexset vertices;
    std::unique_ptr<zyl::ETreeItem> tinItem =
        std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TITIN, 0);
};

} // namespace

TEST_F(TinDatasets, NewDatasetsGetAnItemAFileAndContourOptions) {
    functionrec *scalar =
        fnNewFunction(&vertices.scalarDatasets, zyl::ETreeItem::TIFUNC, tinItem.get(), 0);
    ASSERT_NE(scalar, nullptr);
    EXPECT_EQ(vertices.scalarDatasets.GetCount(), 1);
    EXPECT_EQ(vertices.scalarDatasets.GetHead(), scalar);
    EXPECT_EQ(scalar->GetNameStd(), "new_dataset");
    ASSERT_NE(scalar->treeItem, nullptr);
    EXPECT_EQ(scalar->treeItem->GetParent(), tinItem.get());
    EXPECT_EQ(scalar->treeItem->GetName(), "new_dataset");
    EXPECT_EQ(scalar->treeItem->GetDataSet(), scalar);
    EXPECT_TRUE(tinItem->IsExpanded());
    EXPECT_EQ(std::filesystem::path(scalar->path).extension(), ".scl");
    EXPECT_EQ(std::filesystem::file_size(scalar->path), 0u);
    EXPECT_EQ(scalar->contourOptions->title, "new_dataset Contour Options");

    functionrec *vector =
        fnNewFunction(&vertices.vectorDatasets, zyl::ETreeItem::TIVFUNC, tinItem.get(), 0);
    EXPECT_EQ(vector->treeItem->GetKind(), zyl::ETreeItem::TIVFUNC);
    EXPECT_EQ(vector->treeItem->GetList(), &vertices.vectorDatasets);
    functionrec *plain = fnNewFunction(&vertices.scalarDatasets, 5, tinItem.get(), 3);
    EXPECT_EQ(plain->treeItem, nullptr);
    EXPECT_EQ(plain->creatorTag, 3);
    EXPECT_EQ(scalar->next, plain);
}

TEST_F(TinDatasets, TheDisplayedDatasetAloneCarriesTheElevationSuffix) {
    functionrec *first = NewScalar("depth (elev)");
    functionrec *second = NewScalar("speed");
    functionrec *third = NewScalar("a (elev) b (elev)");
    vertices.scalarDatasets.SetDisplayedFunction(first);
    EXPECT_EQ(first->GetNameStd(), "depth (elev)");
    vertices.scalarDatasets.SetDisplayedFunction(second);
    EXPECT_EQ(first->GetNameStd(), "depth");
    EXPECT_EQ(first->treeItem->GetName(), "depth");
    EXPECT_EQ(second->GetNameStd(), "speed (elev)");
    vertices.scalarDatasets.SetDisplayedFunction(third);
    EXPECT_EQ(third->GetNameStd(), "a (elev) b (elev)");
    vertices.scalarDatasets.SetDisplayedFunction(first);
    EXPECT_EQ(third->GetNameStd(), "a b");
    vertices.scalarDatasets.SetDisplayedFunction(nullptr);
    EXPECT_EQ(first->GetNameStd(), "depth (elev)");
    EXPECT_EQ(vertices.scalarDatasets.GetDisplayedFunction(), nullptr);

    functionrec *elevation = vertices.scalarDatasets.NewElevationFunction(tinItem.get());
    EXPECT_EQ(elevation->GetNameStd(), "elevation (elev)");
    EXPECT_EQ(vertices.scalarDatasets.GetActiveFunction(), elevation);
    EXPECT_EQ(vertices.scalarDatasets.GetDisplayedFunction(), elevation);
}

TEST_F(TinDatasets, ActivatingMarksTheItemAndTheIndexMapOfTheFrame) {
    functionrec *first = NewScalar("a");
    functionrec *second = NewScalar("b");
    functionrec *map =
        fnNewFunction(&vertices.scalarDatasets, zyl::ETreeItem::TIINDEXMAP, tinItem.get(), 0);
    vertices.scalarDatasets.SetActiveFunction(first);
    EXPECT_TRUE(first->treeItem->IsActive());
    vertices.scalarDatasets.SetActiveFunction(second);
    EXPECT_FALSE(first->treeItem->IsActive());
    EXPECT_TRUE(second->treeItem->IsActive());
    vertices.scalarDatasets.SetActiveFunction(map);
    EXPECT_EQ(fdSetCurrentGridFrame(nullptr)->activeIndexMap, map->treeItem);
    vertices.scalarDatasets.SetActiveFunction(first);
    EXPECT_EQ(fdSetCurrentGridFrame(nullptr)->activeIndexMap, nullptr);

    NewScalar("v1");
    fnNewFunction(&vertices.vectorDatasets, zyl::ETreeItem::TIVFUNC, tinItem.get(), 0);
    fnNewFunction(&vertices.vectorDatasets, zyl::ETreeItem::TIVFUNC, tinItem.get(), 0);
    fnNewFunction(&vertices.vectorDatasets, zyl::ETreeItem::TIVFUNC, tinItem.get(), 0);
    vertices.scalarDatasets.SetActiveFunction(nullptr);
    // The vector list is not consulted when a scalar list is given.
    EXPECT_EQ(fnSetActiveFunctionByIndex(&vertices.scalarDatasets, &vertices.vectorDatasets, 4),
              -1);
    EXPECT_EQ(vertices.scalarDatasets.GetActiveFunction(), nullptr);
    EXPECT_EQ(vertices.vectorDatasets.GetActiveFunction(), nullptr);
    EXPECT_EQ(fnSetActiveFunctionByIndex(&vertices.scalarDatasets, &vertices.vectorDatasets, 1), 0);
    EXPECT_EQ(vertices.scalarDatasets.GetActiveFunction(), second);
    EXPECT_EQ(fnSetActiveFunctionByIndex(nullptr, &vertices.vectorDatasets, 2), 1);
    EXPECT_EQ(vertices.vectorDatasets.GetActiveFunction(), vertices.vectorDatasets.At(2));
    EXPECT_EQ(fnSetActiveFunctionByIndex(nullptr, nullptr, 0), -1);
}

TEST_F(TinDatasets, DeletingMovesTheActiveAndDisplayedDatasetsAway) {
    functionrec *first = NewScalar("a");
    functionrec *second = NewScalar("b");
    NewScalar("c");
    const std::string firstPath = first->path;
    vertices.scalarDatasets.SetActiveFunction(first);
    vertices.scalarDatasets.SetDisplayedFunction(first);
    zyl::ETreeItem *firstItem = first->treeItem;
    fnDeleteFunction(&vertices.scalarDatasets, first);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(vertices.scalarDatasets.GetActiveFunction(), second);
    EXPECT_EQ(vertices.scalarDatasets.GetDisplayedFunction(), nullptr);
    EXPECT_EQ(vertices.scalarDatasets.GetCount(), 2);
    EXPECT_EQ(vertices.scalarDatasets.GetHead(), second);
    EXPECT_FALSE(std::filesystem::exists(firstPath));
    EXPECT_NE(tinItem->GetFirstChild(), firstItem);

    functionrec *stranger = fnNewFunction(nullptr, zyl::ETreeItem::TIFUNC, nullptr, 0);
    {
        yvd_test::CapturedMessages messages;
        functionrec *kept = stranger;
        fnDeleteFunction(&vertices.scalarDatasets, kept);
        EXPECT_EQ(kept, stranger);
        EXPECT_EQ(messages.shown,
                  (std::vector<std::pair<int, std::string>>{
                      {2, "Error: attempt to delete a function that doesn't exist"}}));
    }
    fnDeleteFunction(nullptr, stranger);

    std::vector<std::string> paths;
    for (functionrec *at = vertices.scalarDatasets.GetHead(); at; at = at->next)
        paths.push_back(at->path);
    fnDeleteAllFunctions(&vertices.scalarDatasets);
    EXPECT_EQ(vertices.scalarDatasets.GetCount(), 0);
    EXPECT_EQ(vertices.scalarDatasets.GetHead(), nullptr);
    EXPECT_EQ(vertices.scalarDatasets.GetActiveFunction(), nullptr);
    for (const std::string &path : paths)
        EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(tinItem->GetFirstChild(), nullptr);
}

TEST_F(TinDatasets, CopiesOfTheVertexSetShareTheDatasets) {
    functionrec *dataset = NewScalar("depth");
    vertices.count = 3;
    {
        vertexset copy = vertices;
        EXPECT_EQ(copy.scalarDatasets.GetHead(), dataset);
        EXPECT_EQ(copy.count, 3);
        vertexset assigned;
        assigned = copy;
        EXPECT_TRUE(assigned.scalarDatasets.Contains(dataset));
    }
    EXPECT_EQ(vertices.scalarDatasets.GetHead(), dataset);
    EXPECT_EQ(dataset->GetNameStd(), "depth");
    EXPECT_TRUE(std::filesystem::exists(dataset->path));
    vertices.scalarDatasets.DeleteDataSet(dataset);
    EXPECT_EQ(vertices.scalarDatasets.GetCount(), 0);
}

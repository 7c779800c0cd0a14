#include "shared/datasets/FunctionList.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "source/terrain/tin/vertexset.h"
#include "support/DatasetFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

class TinDatasets : public ::testing::Test {
  protected:
    void TearDown() override {
        fnDeleteAllFunctions(&vertices.scalars);
        fnDeleteAllFunctions(&vertices.vectors);
    }

    functionrec *NewScalar(const std::string &name) {
        functionrec *dataset =
            fnNewFunction(&vertices.scalars, zyl::ETreeItem::TIFUNC, tinItem.get(), 0);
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
        fnNewFunction(&vertices.scalars, zyl::ETreeItem::TIFUNC, tinItem.get(), 0);
    ASSERT_NE(scalar, nullptr);
    EXPECT_EQ(vertices.scalars.GetCount(), 1);
    EXPECT_EQ(vertices.scalars.GetHead(), scalar);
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
        fnNewFunction(&vertices.vectors, zyl::ETreeItem::TIVFUNC, tinItem.get(), 0);
    EXPECT_EQ(vector->treeItem->GetKind(), zyl::ETreeItem::TIVFUNC);
    EXPECT_EQ(vector->treeItem->GetList(), &vertices.vectors);
    functionrec *plain = fnNewFunction(&vertices.scalars, 5, tinItem.get(), 3);
    EXPECT_EQ(plain->treeItem, nullptr);
    EXPECT_EQ(plain->creatorTag, 3);
    EXPECT_EQ(scalar->next, plain);
}

TEST_F(TinDatasets, TheDisplayedDatasetAloneCarriesTheElevationSuffix) {
    functionrec *first = NewScalar("depth (elev)");
    functionrec *second = NewScalar("speed");
    functionrec *third = NewScalar("a (elev) b (elev)");
    vertices.scalars.SetDisplayedFunction(first);
    EXPECT_EQ(first->GetNameStd(), "depth (elev)");
    vertices.scalars.SetDisplayedFunction(second);
    EXPECT_EQ(first->GetNameStd(), "depth");
    EXPECT_EQ(first->treeItem->GetName(), "depth");
    EXPECT_EQ(second->GetNameStd(), "speed (elev)");
    vertices.scalars.SetDisplayedFunction(third);
    EXPECT_EQ(third->GetNameStd(), "a (elev) b (elev)");
    vertices.scalars.SetDisplayedFunction(first);
    EXPECT_EQ(third->GetNameStd(), "a b");
    vertices.scalars.SetDisplayedFunction(nullptr);
    EXPECT_EQ(first->GetNameStd(), "depth (elev)");
    EXPECT_EQ(vertices.scalars.GetDisplayedFunction(), nullptr);

    functionrec *elevation = vertices.scalars.NewElevationFunction(tinItem.get());
    EXPECT_EQ(elevation->GetNameStd(), "elevation (elev)");
    EXPECT_EQ(vertices.scalars.GetActiveFunction(), elevation);
    EXPECT_EQ(vertices.scalars.GetDisplayedFunction(), elevation);
}

TEST_F(TinDatasets, ActivatingMarksTheItemAndTheIndexMapOfTheFrame) {
    functionrec *first = NewScalar("a");
    functionrec *second = NewScalar("b");
    functionrec *map =
        fnNewFunction(&vertices.scalars, zyl::ETreeItem::TIINDEXMAP, tinItem.get(), 0);
    vertices.scalars.SetActiveFunction(first);
    EXPECT_TRUE(first->treeItem->IsActive());
    vertices.scalars.SetActiveFunction(second);
    EXPECT_FALSE(first->treeItem->IsActive());
    EXPECT_TRUE(second->treeItem->IsActive());
    vertices.scalars.SetActiveFunction(map);
    EXPECT_EQ(fdSetCurrentGridFrame(nullptr)->activeIndexMap, map->treeItem);
    vertices.scalars.SetActiveFunction(first);
    EXPECT_EQ(fdSetCurrentGridFrame(nullptr)->activeIndexMap, nullptr);

    NewScalar("v1");
    fnNewFunction(&vertices.vectors, zyl::ETreeItem::TIVFUNC, tinItem.get(), 0);
    fnNewFunction(&vertices.vectors, zyl::ETreeItem::TIVFUNC, tinItem.get(), 0);
    fnNewFunction(&vertices.vectors, zyl::ETreeItem::TIVFUNC, tinItem.get(), 0);
    vertices.scalars.SetActiveFunction(nullptr);
    // The vector list is not consulted when a scalar list is given.
    EXPECT_EQ(fnSetActiveFunctionByIndex(&vertices.scalars, &vertices.vectors, 4), -1);
    EXPECT_EQ(vertices.scalars.GetActiveFunction(), nullptr);
    EXPECT_EQ(vertices.vectors.GetActiveFunction(), nullptr);
    EXPECT_EQ(fnSetActiveFunctionByIndex(&vertices.scalars, &vertices.vectors, 1), 0);
    EXPECT_EQ(vertices.scalars.GetActiveFunction(), second);
    EXPECT_EQ(fnSetActiveFunctionByIndex(nullptr, &vertices.vectors, 2), 1);
    EXPECT_EQ(vertices.vectors.GetActiveFunction(), vertices.vectors.At(2));
    EXPECT_EQ(fnSetActiveFunctionByIndex(nullptr, nullptr, 0), -1);
}

TEST_F(TinDatasets, DeletingMovesTheActiveAndDisplayedDatasetsAway) {
    functionrec *first = NewScalar("a");
    functionrec *second = NewScalar("b");
    NewScalar("c");
    const std::string firstPath = first->path;
    vertices.scalars.SetActiveFunction(first);
    vertices.scalars.SetDisplayedFunction(first);
    zyl::ETreeItem *firstItem = first->treeItem;
    fnDeleteFunction(&vertices.scalars, first);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(vertices.scalars.GetActiveFunction(), second);
    EXPECT_EQ(vertices.scalars.GetDisplayedFunction(), nullptr);
    EXPECT_EQ(vertices.scalars.GetCount(), 2);
    EXPECT_EQ(vertices.scalars.GetHead(), second);
    EXPECT_FALSE(std::filesystem::exists(firstPath));
    EXPECT_NE(tinItem->GetFirstChild(), firstItem);

    functionrec *stranger = fnNewFunction(nullptr, zyl::ETreeItem::TIFUNC, nullptr, 0);
    {
        yvd_test::RecordedMessages messages;
        functionrec *kept = stranger;
        fnDeleteFunction(&vertices.scalars, kept);
        EXPECT_EQ(kept, stranger);
        EXPECT_EQ(
            messages.shown,
            std::vector<std::string>({"2 Error: attempt to delete a function that doesn't exist"}));
    }
    fnDeleteFunction(nullptr, stranger);

    std::vector<std::string> paths;
    for (functionrec *at = vertices.scalars.GetHead(); at; at = at->next)
        paths.push_back(at->path);
    fnDeleteAllFunctions(&vertices.scalars);
    EXPECT_EQ(vertices.scalars.GetCount(), 0);
    EXPECT_EQ(vertices.scalars.GetHead(), nullptr);
    EXPECT_EQ(vertices.scalars.GetActiveFunction(), nullptr);
    for (const std::string &path : paths)
        EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(tinItem->GetFirstChild(), nullptr);
}

TEST_F(TinDatasets, CopiesOfTheVertexSetShareTheDatasets) {
    functionrec *dataset = NewScalar("depth");
    vertices.count = 3;
    {
        vertexset copy = vertices;
        EXPECT_EQ(copy.scalars.GetHead(), dataset);
        EXPECT_EQ(copy.count, 3);
        vertexset assigned;
        assigned = copy;
        EXPECT_TRUE(assigned.scalars.Contains(dataset));
    }
    EXPECT_EQ(vertices.scalars.GetHead(), dataset);
    EXPECT_EQ(dataset->GetNameStd(), "depth");
    EXPECT_TRUE(std::filesystem::exists(dataset->path));
    vertices.scalars.DeleteDataSet(dataset);
    EXPECT_EQ(vertices.scalars.GetCount(), 0);
}

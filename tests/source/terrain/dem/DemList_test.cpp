#include "source/terrain/dem/DemList.h"

#include "source/terrain/dem/ETreeItemDEM.h"
#include "source/terrain/dem/demrecord.h"

#include <gtest/gtest.h>

using namespace zyl::dem;

namespace {

class DemListTest : public ::testing::Test {
  protected:
    void TearDown() override { DeleteAllDems(); }
    static std::shared_ptr<demrecord> NewDem(const std::string &name) {
        return std::make_shared<demrecord>(2, 2, 10, 0, 10, 0, 10, 10, name, false);
    }
};

} // namespace

TEST_F(DemListTest, IdsRestartWhenTheListEmpties) {
    auto a = AddDem(NewDem("a"), true);
    auto b = AddDem(NewDem("b"), false);
    EXPECT_EQ(a->GetId(), 1);
    EXPECT_EQ(b->GetId(), 2);
    EXPECT_EQ(GetActiveDem(), nullptr) << "adding does not activate";
    ASSERT_NE(a->GetTreeItem(), nullptr);
    EXPECT_EQ(a->GetTreeItem()->Name(), "a");
    EXPECT_EQ(a->GetTreeItem()->Dem(), a);
    EXPECT_EQ(b->GetTreeItem(), nullptr);
    DeleteDem(1);
    EXPECT_EQ(a->GetTreeItem(), nullptr);
    DeleteDem(2);
    EXPECT_EQ(DemCount(), 0u);
    EXPECT_EQ(AddDem(NewDem("c"), false)->GetId(), 1);
}

TEST_F(DemListTest, DeletingTheActiveDemActivatesTheFirst) {
    auto a = AddDem(NewDem("a"), true);
    auto b = AddDem(NewDem("b"), true);
    auto c = AddDem(NewDem("c"), true);
    SetActiveDem(c);
    EXPECT_TRUE(c->GetTreeItem()->IsActive());
    DeleteDem(b->GetId());
    EXPECT_EQ(GetActiveDem(), c) << "deleting another DEM keeps the active one";
    DeleteDem(c->GetId());
    EXPECT_EQ(GetActiveDem(), a);
    EXPECT_TRUE(a->GetTreeItem()->IsActive());
    EXPECT_EQ(GetAllDems(), std::vector<std::shared_ptr<demrecord>>{a});
}

TEST_F(DemListTest, ActivatingADemOutsideTheListChangesNothing) {
    auto a = AddDem(NewDem("a"), false);
    SetActiveDem(NewDem("stranger"));
    EXPECT_EQ(GetActiveDem(), nullptr);
    SetActiveDem(a);
    EXPECT_EQ(GetActiveDem(), a);
    DeleteAllDems();
    EXPECT_EQ(GetActiveDem(), nullptr);
    EXPECT_EQ(AddDem(NewDem("b"), false)->GetId(), 1);
    EXPECT_EQ(GetActiveDem(), nullptr) << "no DEM bears the old active id";
}

TEST_F(DemListTest, VisibilityAndNameReachTheItem) {
    auto a = AddDem(NewDem("a"), true);
    a->SetVisible(false, true);
    EXPECT_FALSE(a->GetTreeItem()->IsChecked());
    a->SetName("renamed", true);
    EXPECT_EQ(a->GetTreeItem()->Name(), "a");
    a->SetName("renamed", false);
    EXPECT_EQ(a->GetTreeItem()->Name(), "renamed");
}

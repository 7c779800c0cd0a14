#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/LsLandTables.h"
#include "source/display/dpDisplayChoiceList.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpSoilLandMaps.h"

#include "support/IdGridFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Soil and land use ids in use through their grids, tables and trees, all
// emptied again afterwards.
class DisplayChoiceListTest : public ::testing::Test {
  protected:
    ~DisplayChoiceListTest() override {
        dmSoilTypeGrid() = ClassGrid();
        dmLandUseGrid() = ClassGrid();
        LsSoilTable().clear();
        LsLandTable().clear();
        tiTreeList().clear();
        dpCollectSoilTypeIds();
        dpCollectLandUseIds();
        dpClearDisplayFlags();
    }

    static void AddSoil(int id, const std::string &name, int group) {
        LsSoilTable()[id] = std::make_shared<LsSoilType>(LsSoilType{id, name, group});
    }

    static std::vector<std::string> Labels(const dpDisplayChoiceList &list) {
        std::vector<std::string> labels;
        for (const dpDisplayChoiceList::Entry &entry : list.Entries())
            labels.push_back(entry.label);
        return labels;
    }

    // A tree whose one outlet holds basins of the names.
    static std::vector<std::shared_ptr<DrainageUnit>>
    AddTreeWithBasins(std::initializer_list<const char *> names) {
        auto tree = std::make_shared<HydroTree>();
        auto outlet = std::make_shared<Terminus>();
        for (const char *name : names) {
            auto basin = std::make_shared<DrainageUnit>();
            basin->name = name;
            basin->pattern = 4;
            outlet->basins.push_back(basin);
        }
        tree->outlets.push_back(outlet);
        tiTreeList().push_back(tree);
        return outlet->basins;
    }
};

} // namespace

TEST_F(DisplayChoiceListTest, SoilTypesInUseAreListedFromTheirTableRecords) {
    for (int id = 1; id <= 9; ++id)
        AddSoil(id, "soil" + std::to_string(id), id == 3 ? 1 : 7);
    yvd_test::FillIdGrid(dmSoilTypeGrid(), {7, 3, 7, 12});
    const dpDisplayChoiceList list = dpDisplayChoiceList::SoilTypes();
    EXPECT_EQ(Labels(list), (std::vector<std::string>{"Soil ID 3: SCS Type B, soil3",
                                                      "Soil ID 7: soil7", "Soil ID 12"}));
    EXPECT_EQ(list.Current(), -1);
    EXPECT_EQ(list.CurrentAttribute(), nullptr);
}

TEST_F(DisplayChoiceListTest, LandUsesAreLabelledByTheirTableOrTheirIdAlone) {
    LsLandTable()[5] = std::make_shared<LsLandUse>(LsLandUse{5, "Forest", 0.0});
    yvd_test::FillIdGrid(dmLandUseGrid(), {5, 8});
    EXPECT_EQ(Labels(dpDisplayChoiceList::LandUses()),
              (std::vector<std::string>{"Landuse ID 5: Forest", "Landuse ID 8"}));
}

TEST_F(DisplayChoiceListTest, CommitWritesEveryEditedEntryWithFullColourAndSkipsIdsGone) {
    yvd_test::FillIdGrid(dmSoilTypeGrid(), {3, 7});
    dpDisplayChoiceList list = dpDisplayChoiceList::SoilTypes();
    list.SetCurrent(0);
    list.StoreIntoCurrent(0x00030201u, 11, false);
    list.SetCurrent(1);
    list.StoreIntoCurrent(0x00060504u, 2, true);
    // Nothing reaches the program before the commit.
    EXPECT_NE(dpSoilTypeMap().at(3).u.kind5.first, 11);

    // Id 7 leaves the map while the list is open.
    yvd_test::FillIdGrid(dmSoilTypeGrid(), {3});
    dpCollectSoilTypeIds();
    list.CommitSoilTypes();
    const zyl::displayattribute &soil3 = dpSoilTypeMap().at(3);
    EXPECT_EQ(soil3.color, (zyl::Color4{1, 2, 3, 255}));
    EXPECT_EQ(soil3.u.kind5.first, 11);
    EXPECT_FALSE(soil3.on);
    EXPECT_EQ(dpSoilTypeMap().count(7), 0u);
    for (int flag : {97, 2, 90, 95})
        EXPECT_TRUE(dpGetDisplayFlag(flag)) << flag;
}

TEST_F(DisplayChoiceListTest, BasinsOfEveryTreeAreListedAndTakeTheirEntriesInOrder) {
    EXPECT_TRUE(dpDisplayChoiceList::DrainageBasins().Empty());
    // No basin: a commit changes nothing and marks nothing.
    dpDisplayChoiceList::DrainageBasins().CommitDrainageBasins();
    EXPECT_FALSE(dpGetDisplayFlag(96));

    const auto first = AddTreeWithBasins({"A", "B"});
    const auto second = AddTreeWithBasins({"C"});
    dpDisplayChoiceList list = dpDisplayChoiceList::DrainageBasins();
    EXPECT_EQ(Labels(list), (std::vector<std::string>{"Basin A", "Basin B", "Basin C"}));
    EXPECT_EQ(list.Current(), 0);
    EXPECT_EQ(list.CurrentAttribute()->u.kind5.first, 4);
    list.SetCurrent(2);
    list.StoreIntoCurrent(0x000000FFu, 9, true);
    list.CommitDrainageBasins();
    EXPECT_EQ(second[0]->color, (zyl::Color4{255, 0, 0, 255}));
    EXPECT_EQ(second[0]->pattern, 9);
    EXPECT_EQ(first[1]->pattern, 4);
    for (int flag : {97, 96, 95})
        EXPECT_TRUE(dpGetDisplayFlag(flag)) << flag;
}

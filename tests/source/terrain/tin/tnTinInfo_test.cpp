#include "source/terrain/tin/tnTinInfo.h"

#include "Shared1/latlon/GmProjection.h"
#include "Shared1/latlon/LaLatlon.h"
#include "source/properties/CDlgSelectionInfo.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "support/ProjectionRecords.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A TIN named "Hill" in a system of the horizontal unit code given, with the
// rows the information dialog was shown and its answer.
class TinInfo : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = zyl::LaLatlon::CurrentCoordSys();
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetTinName(tin, "Hill");
        CDlgSelectionInfoHook() = [this](std::vector<selInfoRow> &rows) {
            shown = rows;
            if (!newName.empty())
                rows.front().text = newName;
            return answer;
        };
    }
    void TearDown() override {
        CDlgSelectionInfoHook() = nullptr;
        tnDeleteAllTins(tnTinList());
        LaGetLatlon().SetCurrentCoordSys(saved);
        displayAreaUnits = displayDistanceUnits = 0;
    }
    static void UseUnits(std::int16_t code) {
        LaGetLatlon().SetCurrentCoordSys(
            yvd_test::Global(GmMakeProjection(GM_PRJ_UTM, 23, code, {})));
        ASSERT_EQ(zyl::LaCurrentHorizUnits(), code);
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const selInfoRow &row : shown)
            labels.push_back(row.label);
        return labels;
    }

    zyl::LaCoordinateSystem saved;
    tinrecord *tin = nullptr;
    std::vector<selInfoRow> shown;
    int answer = 1;
    std::string newName;
};

TEST_F(TinInfo, ListsTheKeyFiguresInTheDisplayUnits) {
    UseUnits(GM_PRJ_UNIT_US_FEET);
    displayDistanceUnits = 1;
    displayAreaUnits = 3;
    // Two triangles over the 100 x 200 ft rectangle, z from 10 to 40.
    const auto v =
        yvd_test::AddTinVertices(*tin, {{0, 0, 10}, {0, 200, 20}, {100, 200, 40}, {100, 0, 30}});
    yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}, {0, 2, 3}});

    EXPECT_TRUE(tnShowTinInfo(tin));

    EXPECT_EQ(Labels(),
              (std::vector<std::string>{
                  "TIN name:", "TIN ID:", "Number vertices:", "Number triangles:", "Max z:",
                  "Min z:", "TIN area:", "Centroid,x:", "Centroid,y:", "Centroid,z:"}));
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[0].kind, 3);
    EXPECT_EQ(shown[0].text, "Hill");
    EXPECT_FALSE(shown[0].readOnly);
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_TRUE(shown[i].readOnly) << shown[i].label;
    EXPECT_EQ(shown[1].intValue, tin->id);
    EXPECT_EQ(shown[2].intValue, 4);
    EXPECT_EQ(shown[3].intValue, 2);
    EXPECT_EQ(shown[2].intMin, std::numeric_limits<std::int32_t>::min());
    EXPECT_DOUBLE_EQ(shown[4].realValue, 40 * 0.3048);
    EXPECT_DOUBLE_EQ(shown[5].realValue, 10 * 0.3048);
    EXPECT_EQ(shown[4].decimals, 2);
    EXPECT_EQ(shown[4].units, "(m)");
    EXPECT_NEAR(shown[6].realValue, 20000 * 9.290304e-6, 1e-12);
    EXPECT_EQ(shown[6].decimals, 5);
    EXPECT_EQ(shown[6].units, "(ha)");
    EXPECT_DOUBLE_EQ(shown[7].realValue, 50 * 0.3048);
    EXPECT_DOUBLE_EQ(shown[8].realValue, 100 * 0.3048);
    EXPECT_DOUBLE_EQ(shown[9].realValue, 25 * 0.3048);
    EXPECT_EQ(tin->name, "Hill");
}

TEST_F(TinInfo, AnEmptyTinShowsZeroHeightsAndArea) {
    UseUnits(GM_PRJ_UNIT_METERS);
    EXPECT_TRUE(tnShowTinInfo(tin));
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[4].realValue, 0);
    EXPECT_EQ(shown[5].realValue, 0);
    EXPECT_EQ(shown[6].realValue, 0);
    EXPECT_EQ(shown[4].units, "(ft)");
    EXPECT_EQ(shown[6].units, "(mi^2)");
}

TEST_F(TinInfo, UnitsItCannotConvertShowZeroLengthsWithoutLabelAndZeroArea) {
    UseUnits(GM_PRJ_UNIT_ARC_DEGREES);
    displayAreaUnits = 2;
    const auto v = yvd_test::AddTinVertices(*tin, {{0, 0, 10}, {0, 2, 20}, {2, 0, 30}});
    yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}});
    EXPECT_TRUE(tnShowTinInfo(tin));
    ASSERT_EQ(shown.size(), 10u);
    for (const std::size_t row : {4u, 5u, 7u, 8u, 9u}) {
        EXPECT_EQ(shown[row].realValue, 0) << shown[row].label;
        EXPECT_EQ(shown[row].units, "") << shown[row].label;
    }
    EXPECT_EQ(shown[6].realValue, 0);
    EXPECT_EQ(shown[6].units, "(acres)");
    // A display unit code beyond the known ones gives 0 as well.
    UseUnits(GM_PRJ_UNIT_METERS);
    displayDistanceUnits = 4;
    std::string label = "kept";
    EXPECT_EQ(tnLengthForInfo(10, label), 0);
    EXPECT_EQ(label, "");
}

TEST_F(TinInfo, OkRenamesWithTheEditedNameAndCancelKeepsIt) {
    newName = "Valley";
    answer = 2;
    EXPECT_FALSE(tnShowTinInfo(tin));
    EXPECT_EQ(tin->name, "Hill");
    answer = 1;
    EXPECT_TRUE(tnShowTinInfo(tin));
    EXPECT_EQ(tin->name, "Valley");
    // Without the dialog installed nothing is shown or changed.
    CDlgSelectionInfoHook() = nullptr;
    EXPECT_FALSE(tnShowTinInfo(tin));
}

} // namespace

#include "source/terrain/tin/DisplayUnits.h"

#include "Shared1/latlon/GmProjection.h"
#include "Shared1/latlon/LaLatlon.h"
#include "support/ProjectionRecords.h"

#include <gtest/gtest.h>

TEST(DisplayUnits, AreasAndLengthsTakeTheStoredFactorsOfTheCurrentUnits) {
    const zyl::LaCoordinateSystem saved = zyl::LaLatlon::CurrentCoordSys();
    LaGetLatlon().SetCurrentCoordSys(
        yvd_test::Global(GmMakeProjection(GM_PRJ_UTM, 23, GM_PRJ_UNIT_US_FEET, {})));
    ASSERT_EQ(zyl::LaCurrentHorizUnits(), 1);
    displayAreaUnits = 2;
    std::string label;
    EXPECT_NEAR(ConvertAreaToDisplayUnits(43560, &label), 0.999996, 5e-7);
    EXPECT_NE(ConvertAreaToDisplayUnits(43560, nullptr), 1);
    EXPECT_EQ(label, "acres");
    displayAreaUnits = 4;
    EXPECT_EQ(ConvertAreaToDisplayUnits(7, &label), 7);
    EXPECT_EQ(label, "");
    displayDistanceUnits = 1;
    EXPECT_DOUBLE_EQ(ConvertLengthToDisplayUnits(10, &label), 3.048);
    EXPECT_EQ(label, "m");
    displayDistanceUnits = 9;
    label = "kept";
    EXPECT_EQ(ConvertLengthToDisplayUnits(10, &label), 10);
    EXPECT_EQ(label, "kept");
    LaGetLatlon().SetCurrentCoordSys(saved);
    displayAreaUnits = 0;
    displayDistanceUnits = 0;
    EXPECT_EQ(GetAreaUnitsText(1), "km^2");
}

TEST(ProjectModifiedFlag, AnswersAllSomeOrNoneOfTheBits) {
    int titles = 0;
    daUpdateMainWindowTitleHook() = [&titles] { ++titles; };
    SetProjectModifiedFlag(1, true);
    EXPECT_EQ(GetProjectModifiedFlag(1), 2);
    EXPECT_EQ(GetProjectModifiedFlag(3), 1);
    SetProjectModifiedFlag(1, false);
    EXPECT_EQ(GetProjectModifiedFlag(1), 0);
    EXPECT_EQ(titles, 2);
    daUpdateMainWindowTitleHook() = nullptr;
}

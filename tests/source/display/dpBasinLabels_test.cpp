#include "source/display/dpBasinLabels.h"

#include "shared/view/vwViewTransform.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/flStreamSegment.h"
#include "source/display/dpBasinLabelAttributes.h"
#include "source/terrain/tin/DisplayUnits.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Every setting a test changes is put back.
class BasinLabelsTest : public ::testing::Test {
  protected:
    BasinLabelsTest() {
        savedDistance = displayDistanceUnits;
        savedArea = displayAreaUnits;
        basin.id = 7;
        basin.name = "Basin 7";
        basin.curveNumber = 71.3;
        basin.runoffCoefficient = 0.4;
        basin.area = 2.5;
        basin.slope = 0.01234;
    }
    ~BasinLabelsTest() override {
        displayDistanceUnits = savedDistance;
        displayAreaUnits = savedArea;
        for (zyl::displayattribute *attribute : kSwitches)
            attribute->on = false;
        g_showbasinrunoffcoefficients = false;
        tiSetActiveTree(nullptr, false);
    }
    static constexpr zyl::displayattribute *kSwitches[] = {
        &g_basinidsatt,      &g_basinnameatt,     &g_cnatt,
        &g_showunitsatt,     &g_basinareasatt,    &g_basinslopesatt,
        &g_averageprecipatt, &g_streamlengthsatt, &g_streamslopesatt};
    int savedDistance = 0;
    int savedArea = 0;
    DrainageUnit basin;
};

TEST_F(BasinLabelsTest, UnitTextsFollowTheDistanceUnit) {
    struct Case {
        int distance;
        const char *length;
        const char *slope;
        const char *elevation;
    };
    const Case cases[] = {{0, "ft ", "ft/ft ", "ft "},
                          {1, "m ", "m/m ", "m "},
                          {2, "km ", "m/m ", "m "},
                          {3, "mi ", "ft/ft ", "ft "},
                          {4, "", "", ""}};
    for (const Case &c : cases) {
        displayDistanceUnits = c.distance;
        EXPECT_EQ(dpLabelUnitText(dpLabelUnit::Distance), c.length) << c.distance;
        EXPECT_EQ(dpLabelUnitText(dpLabelUnit::Slope), c.slope) << c.distance;
        EXPECT_EQ(dpLabelUnitText(dpLabelUnit::Elevation), c.elevation) << c.distance;
    }
    displayAreaUnits = 1;
    EXPECT_EQ(dpLabelUnitText(dpLabelUnit::BasinArea), "km^2");
    EXPECT_EQ(dpLabelUnitText(dpLabelUnit::ShapeFactor), "mi^2/mi^2 ");
    EXPECT_EQ(dpLabelUnitText(dpLabelUnit::Sinuosity), "(MSL/L) ");
    EXPECT_EQ(dpLabelUnitText(dpLabelUnit::RainfallDepth), "in ");
    auto tree = std::make_shared<HydroTree>();
    tree->metricDepth = true;
    tiSetActiveTree(tree, false);
    EXPECT_EQ(dpLabelUnitText(dpLabelUnit::RainfallDepth), "mm ");
}

TEST_F(BasinLabelsTest, TheComputedLinesNeedTheBasinDataMarkAndUnitsNeedTheirSwitch) {
    g_basinidsatt.on = g_basinnameatt.on = g_cnatt.on = true;
    g_basinareasatt.on = g_basinslopesatt.on = true;
    g_showbasinrunoffcoefficients = true;
    EXPECT_EQ(dpBasinLabelLines(basin, false),
              (std::vector<std::string>{" ID=7 ", "Basin 7", " CN=71.3 ", " RC=0.4 "}));
    displayDistanceUnits = 2;
    displayAreaUnits = 1;
    EXPECT_EQ(dpBasinLabelLines(basin, true),
              (std::vector<std::string>{" ID=7 ", "Basin 7", " CN=71.3 ", " RC=0.4 ", " A=2.50 ",
                                        " BS=0.0123 "}));
    g_showunitsatt.on = true;
    const auto lines = dpBasinLabelLines(basin, true);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], " CN=71.3 ");
    EXPECT_EQ(lines[4], " A=2.50 km^2");
    EXPECT_EQ(lines[5], " BS=0.0123 m/m ");
}

TEST_F(BasinLabelsTest, TheBlockStacksDownFromTheLabelPosition) {
    g_basinidsatt.on = g_cnatt.on = g_averageprecipatt.on = true;
    basin.iconPos = Pt3d(10, 10, 0);
    basin.hasLabelPos = true;
    basin.labelPos = Pt3d(40, 50, 0);
    const auto block = dpBasinLabelBlock(basin, false, 41, 14);
    ASSERT_EQ(block.size(), 3u);
    EXPECT_EQ(block[2].text, " P=0.0 ");
    double sx = 0, sy = 0;
    vwWorldToScreen(basin.labelPos, sx, sy);
    for (std::size_t n = 0; n < block.size(); ++n) {
        EXPECT_EQ(block[n].anchor, Pt3d(sx, sy, 0));
        EXPECT_EQ(block[n].dx, -20);
        EXPECT_EQ(block[n].dy, -7 - 14 * static_cast<int>(n));
    }
}

TEST_F(BasinLabelsTest, AStreamLabelPutsTheSlopeBelowTheLengthOnlyWhenBothShow) {
    flStreamSegment segment;
    segment.length = 123.456;
    segment.slope = 0.012345;
    segment.labelPos = Pt3d(30, 20, 0);
    EXPECT_TRUE(dpStreamLabel(segment, 14).empty());
    g_streamslopesatt.on = true;
    g_showunitsatt.on = true;
    displayDistanceUnits = 2;
    auto label = dpStreamLabel(segment, 14);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].text, " SS=0.0123 m/m ");
    EXPECT_EQ(label[0].dy, 0) << "alone it stands at the label position";
    g_streamlengthsatt.on = true;
    label = dpStreamLabel(segment, 14);
    ASSERT_EQ(label.size(), 2u);
    EXPECT_EQ(label[0].text, " SL=123.46 km ");
    EXPECT_EQ(label[1].dy, -14);
    double sx = 0, sy = 0;
    vwWorldToScreen(segment.labelPos, sx, sy);
    EXPECT_EQ(label[1].anchor, Pt3d(sx, sy, 0));
    EXPECT_EQ(label[0].dx, 0);
}

TEST(BasinLeaderArrow, AHeadOnlyBeyondTwentyFivePixels) {
    const Pt3d centroid(100, 100, 0);
    const auto near = dpBasinLeaderArrow(centroid, {115, 120, 0});
    EXPECT_FALSE(near.hasHead);
    EXPECT_EQ(std::pair(near.from, near.to), std::pair(centroid, Pt3d(115, 120, 0)));
    EXPECT_FALSE(dpBasinLeaderArrow(centroid, {125, 100, 0}).hasHead);

    const auto far = dpBasinLeaderArrow(centroid, {100, 200, 0});
    ASSERT_TRUE(far.hasHead);
    EXPECT_EQ(far.tip, centroid);
    EXPECT_NEAR(far.corner1.y, 125, 1e-9);
    EXPECT_NEAR(far.corner2.y, 125, 1e-9);
    EXPECT_NEAR(std::abs(far.corner1.x - far.corner2.x), 10, 1e-9);
    EXPECT_NEAR(far.corner1.x + far.corner2.x, 200, 1e-9);
    EXPECT_EQ(far.to, Pt3d(100, 200, 0));
}

} // namespace

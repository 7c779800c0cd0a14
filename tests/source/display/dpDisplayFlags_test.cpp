#include "source/display/dpDisplayFlags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kLegendLists = {
    "tinlegend",          "DEMLegend",     "2DGridLegend",   "ScatterLegend",
    "FlowDistanceLegend", "LandUseLegend", "SoilGroupLegend"};

class DisplayFlags : public ::testing::Test {
  protected:
    void SetUp() override { dpClearDisplayFlags(); }
    void TearDown() override { dpClearDisplayFlags(); }
};

} // namespace

TEST_F(DisplayFlags, NumbersThatStandForNothingChangeNothing) {
    for (const int flag : {114, 13, 35, 80, -1}) {
        dpSetDisplayFlag(flag, true);
        EXPECT_FALSE(dpGetDisplayFlag(flag)) << flag;
    }
    EXPECT_FALSE(dpIsRebuildAll());
    EXPECT_FALSE(dpIsListDirty("Triangles"));
    EXPECT_FALSE(dpIsListDirty("tinlegend"));
    EXPECT_FALSE(dpTakeRedrawNeeded());
}

TEST_F(DisplayFlags, SingleAndMultiMarkFlags) {
    dpSetDisplayFlag(24, true);
    EXPECT_TRUE(dpIsListDirty("Triangles"));
    EXPECT_FALSE(dpIsListDirty("TinBoundaries"));
    dpClearListDirty("Triangles");
    EXPECT_FALSE(dpListNeedsRebuild("Triangles"));

    dpSetDisplayFlag(73, true);
    EXPECT_TRUE(dpIsListDirty("FeatureTermini"));
    EXPECT_TRUE(dpIsListDirty("FeatureRoutePts"));

    // Any of 84 to 91 marks or clears all legend lists at once.
    dpSetDisplayFlag(91, true);
    for (const std::string &name : kLegendLists)
        EXPECT_TRUE(dpIsListDirty(name)) << name;
    dpSetDisplayFlag(86, false);
    for (const std::string &name : kLegendLists)
        EXPECT_FALSE(dpIsListDirty(name)) << name;
}

TEST_F(DisplayFlags, TinGroupMarksTinListsLegendsAndTexture) {
    dpSetDisplayFlag(97, true);
    for (const char *name :
         {"TIN Contours", "FLATTRIANGLE", "Triangles", "TinVertexNumbers", "TriangleNumbers",
          "FlowDistances", "TINFlowPatterns", "DEMLegend", "Texture Map for TIN"})
        EXPECT_TRUE(dpIsListDirty(name)) << name;
    for (const char *name : {"DEMFlowPatterns", "DEM Contours", "FeatureArcs", "HecTree"})
        EXPECT_FALSE(dpIsListDirty(name)) << name;
    EXPECT_TRUE(dpGetDisplayFlag(97));
    EXPECT_FALSE(dpIsRebuildAll());
}

TEST_F(DisplayFlags, OtherGroupsAndTheTreeRelayout) {
    dpSetDisplayFlag(96, true);
    EXPECT_TRUE(dpIsListDirty("FeatureBasinCentroids"));
    EXPECT_TRUE(dpIsListDirty("DEMFlowPatterns"));
    EXPECT_FALSE(dpIsListDirty("Triangles"));

    dpSetDisplayFlag(101, true);
    EXPECT_FALSE(dpIsListDirty("HecTree"));
    EXPECT_TRUE(dpTakeTreeRelayoutRequest());
    EXPECT_FALSE(dpTakeTreeRelayoutRequest());

    dpSetDisplayFlag(100, true);
    EXPECT_TRUE(dpIsListDirty("HecTree"));
    EXPECT_TRUE(dpTakeTreeRelayoutRequest());
}

TEST_F(DisplayFlags, FlagZeroSetsRebuildAllAndAlwaysTheSelections) {
    dpSetDisplayFlag(0, true);
    EXPECT_TRUE(dpIsRebuildAll());
    EXPECT_TRUE(dpListNeedsRebuild("Triangles"));
    EXPECT_TRUE(dpTakeRedrawNeeded());
    dpSetDisplayFlag(0, false);
    EXPECT_FALSE(dpIsRebuildAll());
    EXPECT_TRUE(dpTakeRedrawNeeded());
    EXPECT_FALSE(dpTakeRedrawNeeded());
}

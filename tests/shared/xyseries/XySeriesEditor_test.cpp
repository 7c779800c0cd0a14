#include "shared/xyseries/XySeriesEditor.h"
#include "support/XyCurves.h"

#include <gtest/gtest.h>

namespace {

class XySeriesEditorTest : public ::testing::Test {
  protected:
    void TearDown() override { xySeriesEditorSlot() = nullptr; }
};

TEST_F(XySeriesEditorTest, AcceptedEditStoresTheCurveCancelKeepsIt) {
    const int id = AddXyCurve({{0.0, 1.0}});
    bool accept = false;
    xySeriesEditorSlot() = [&](CTimeSeriesCurve &curve, int, const std::string &,
                               const std::string &) {
        curve.InsertValues(2.0, 3.0);
        return accept;
    };
    int edited = id;
    EXPECT_EQ(xyCreateSeriesEx("no list", edited, 2, "Time", "Flow"), 0);
    EXPECT_EQ(edited, id);
    EXPECT_EQ(xyNumPoints(id), 1);

    accept = true;
    ASSERT_EQ(xyCreateSeriesEx("no list", edited, 2, "Time", "Flow"), 1);
    EXPECT_EQ(edited, id);
    EXPECT_EQ(XyCurvePoints(id), (XyPoints{{0.0, 1.0}, {2.0, 3.0}}));

    int fresh = -1;
    ASSERT_EQ(xyCreateSeriesEx("no list", fresh, 2, "Time", "Flow"), 1);
    ASSERT_NE(fresh, -1);
    EXPECT_EQ(XyCurvePoints(fresh), (XyPoints{{2.0, 3.0}}));
    EXPECT_EQ(xyCurveName(fresh), "Curve");
    xyDeleteCurve(edited);
    xyDeleteCurve(fresh);
}

TEST_F(XySeriesEditorTest, NewCurvesOfAListAreNamedAndDatedByTheOptions) {
    xySeriesEditorSlot() = [](CTimeSeriesCurve &, int, const std::string &, const std::string &) {
        return true;
    };
    int id = 12345;
    ASSERT_EQ(xyCreateSeriesEx("hecrainfall", id, kXyEditorDatedCurves, "Time", "Depth"), 1);
    EXPECT_EQ(xyCurveName(id), "New Curve");
    EXPECT_TRUE(xyGetSeriesFlag(id));
    EXPECT_EQ(xyGetFirstCrvInList("hecrainfall"), id);
    xyDeleteCurve(id);
}

TEST_F(XySeriesEditorTest, WithoutAnEditorNothingIsMade) {
    int id = -1;
    EXPECT_EQ(xyCreateSeriesEx("no list", id, 2, "Time", "Flow"), 0);
    EXPECT_EQ(id, -1);
}

} // namespace

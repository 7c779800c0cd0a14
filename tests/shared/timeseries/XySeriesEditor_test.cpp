#include "shared/timeseries/XySeriesEditor.h"

#include <gtest/gtest.h>

namespace {

class XySeriesEditorTest : public ::testing::Test {
  protected:
    void TearDown() override { xySeriesEditorSlot() = nullptr; }
};

TEST_F(XySeriesEditorTest, AcceptedEditStoresTheCurveCancelKeepsIt) {
    const int id = tsDatabase().AddCurve({{0.0, 1.0}});
    bool accept = false;
    xySeriesEditorSlot() = [&](CTimeSeriesDatabase::Curve &curve, int, const std::string &,
                               const std::string &) {
        curve.emplace_back(2.0, 3.0);
        return accept;
    };
    int edited = id;
    EXPECT_FALSE(xyCreateSeriesEx("no list", edited, 2, "Time", "Flow"));
    EXPECT_EQ(edited, id);
    EXPECT_EQ(tsDatabase().GetCurve(id)->size(), 1u);

    accept = true;
    ASSERT_TRUE(xyCreateSeriesEx("no list", edited, 2, "Time", "Flow"));
    EXPECT_EQ(edited, id);
    EXPECT_EQ(*tsDatabase().GetCurve(id), (CTimeSeriesDatabase::Curve{{0.0, 1.0}, {2.0, 3.0}}));

    int fresh = -1;
    ASSERT_TRUE(xyCreateSeriesEx("no list", fresh, 2, "Time", "Flow"));
    ASSERT_NE(fresh, -1);
    EXPECT_EQ(*tsDatabase().GetCurve(fresh), (CTimeSeriesDatabase::Curve{{2.0, 3.0}}));
    tsDeleteCurve(id);
    tsDeleteCurve(fresh);
}

TEST_F(XySeriesEditorTest, WithoutAnEditorNothingIsMade) {
    int id = -1;
    EXPECT_FALSE(xyCreateSeriesEx("no list", id, 2, "Time", "Flow"));
    EXPECT_EQ(id, -1);
}

} // namespace

#include "Shared1/latlon/NodeCoordSys.h"

#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaProjectionFiles.h"
#include "Shared1/latlon/Transformers.h"

#include "support/LocalDisplayTest.h"

#include <gtest/gtest.h>

namespace {

// A holder over a plain list of points.
class PointsHolder : public zyl::latlon::NodeCoordSys {
  public:
    std::vector<Pt3d> points;
    int changes = 0;

    std::string Description() override { return "TIN"; }
    void CoordsChanged() override { ++changes; }
    void SaveNativeCoords() override {
        if (!points.empty())
            SetSavedCoords(points);
    }
    void RestoreNativeCoords() override {
        if (!HasSavedCoords())
            return;
        std::vector<Pt3d> saved;
        GetSavedCoords(saved);
        for (size_t i = 0; i < points.size() && i < saved.size(); ++i)
            points[i] = saved[i];
    }
    void TransformCoords(const std::shared_ptr<zyl::transformer::Points> &transform) override {
        std::vector<Pt3d> copy = points;
        transform->Transform(copy);
        points = copy;
    }
};

const std::vector<Pt3d> kNative{{-111.660833, 40.244444, 1387}, {-111.5, 40.5, 1000}};

class NodeCoordSysTest : public yvd_test::LocalDisplayTest {
  protected:
    std::shared_ptr<PointsHolder> GeographicHolder(const std::vector<Pt3d> &points = kNative) {
        auto holder = std::make_shared<PointsHolder>();
        holder->points = points;
        holder->ChangeCoordSys(zyl::csGeo());
        holder->changes = 0;
        return holder;
    }
};

void ExpectPoints(const std::vector<Pt3d> &expected, const std::vector<Pt3d> &actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].x, actual[i].x) << i;
        EXPECT_EQ(expected[i].y, actual[i].y) << i;
        EXPECT_EQ(expected[i].z, actual[i].z) << i;
    }
}

} // namespace

TEST_F(NodeCoordSysTest, FollowsTheDisplaySystemAndComesBackExactly) {
    auto holder = GeographicHolder();
    // A local display shows the points as they are, through a null transform.
    EXPECT_TRUE(holder->HasSavedCoords());
    ExpectPoints(kNative, holder->points);
    LaGetLatlon().SetCurrentCoordSys(zyl::csUTM());
    EXPECT_TRUE(holder->HasSavedCoords());
    EXPECT_NEAR(443793, holder->points[0].x, 1);
    EXPECT_EQ(1, holder->changes);
    LaGetLatlon().SetCurrentCoordSys(zyl::csGeo());
    EXPECT_FALSE(holder->HasSavedCoords());
    ExpectPoints(kNative, holder->points);
    EXPECT_EQ(2, holder->changes);
    LaGetLatlon().SetCurrentCoordSys(zyl::csUTM());
    LaGetLatlon().SetCurrentCoordSys(zyl::csGeo());
    ExpectPoints(kNative, holder->points);
}

TEST_F(NodeCoordSysTest, AdoptsTheGlobalDisplaySystemUnlessPaused) {
    LaGetLatlon().SetCurrentCoordSys(zyl::csUTM());
    PointsHolder adopting;
    EXPECT_TRUE(*adopting.CoordSys() == zyl::csUTM());
    EXPECT_TRUE(adopting.IsSameAsCurrent());
    {
        zyl::LaAdoptCurrentPauser pauser;
        PointsHolder paused;
        EXPECT_FALSE(paused.HasCoordSys());
        EXPECT_TRUE(paused.IsSameAsCurrent());
        EXPECT_TRUE(paused.IsCompatibleWithCurrent());
    }
    PointsHolder again;
    EXPECT_TRUE(again.HasCoordSys());
}

TEST_F(NodeCoordSysTest, SignalsChangesOfSystemAndUnits) {
    PointsHolder holder;
    int changed = 0, unitsChanged = 0;
    holder.ChangedSignal().connect([&] { ++changed; });
    holder.UnitsChangedSignal().connect([&] { ++unitsChanged; });
    zyl::LaCoordinateSystem feet, meters;
    feet.SetLocal(GM_PRJ_UNIT_US_FEET);
    meters.SetLocal(GM_PRJ_UNIT_METERS);
    holder.ChangeCoordSys(feet);
    holder.ChangeCoordSys(feet);
    EXPECT_EQ(1, changed);
    holder.ChangeCoordSys(meters);
    EXPECT_EQ(2, changed);
    EXPECT_EQ(2, unitsChanged); // meters (following the display) to feet, feet to meters
    zyl::LaCoordinateSystem metersToo(meters);
    metersToo.SetVertUnits(GM_PRJ_UNIT_METERS);
    holder.ChangeCoordSys(metersToo);
    EXPECT_EQ(3, changed);
    EXPECT_EQ(2, unitsChanged);
    EXPECT_EQ("Unable to reproject TIN.", holder.ReprojectErrorText());
}

TEST_F(NodeCoordSysTest, ReprojectsForGoodOrNotAtAll) {
    auto holder = GeographicHolder();
    holder->ReprojectTo(zyl::csUTM());
    EXPECT_TRUE(*holder->CoordSys() == zyl::csUTM());
    EXPECT_NEAR(443793, holder->points[0].x, 1);

    const std::vector<Pt3d> before{kNative[0], {1e30, 1e30, 0}};
    auto failing = GeographicHolder(before);
    failing->ReprojectTo(zyl::csUTM());
    EXPECT_TRUE(*failing->CoordSys() == zyl::csGeo());
    ExpectPoints(before, failing->points);
}

TEST_F(NodeCoordSysTest, EditingTransformsApplyToTheNativeCoordinates) {
    auto holder = GeographicHolder();
    LaGetLatlon().SetCurrentCoordSys(zyl::csUTM());
    holder->ApplyTransform(std::make_shared<zyl::transformer::Translate>(Pt3d(0, 0, 10)));
    std::vector<Pt3d> native;
    holder->GetSavedCoords(native);
    EXPECT_EQ(1397, native[0].z);
    EXPECT_EQ(-111.660833, native[0].x);
    EXPECT_NEAR(443793, holder->points[0].x, 1);
}

TEST_F(NodeCoordSysTest, NativeCoordinatesScope) {
    auto holder = GeographicHolder();
    { // shown natively: nothing happens
        zyl::NativeCoordinatesScope scope(holder);
        ExpectPoints(kNative, holder->points);
    }
    { zyl::NativeCoordinatesScope empty(nullptr); }

    LaGetLatlon().SetCurrentCoordSys(zyl::csUTM());
    const std::vector<Pt3d> displayed = holder->points;
    for (int round = 0; round < 2; ++round) {
        {
            zyl::NativeCoordinatesScope scope(holder);
            ExpectPoints(kNative, holder->points);
            EXPECT_FALSE(holder->HasSavedCoords());
            zyl::NativeCoordinatesScope nested(holder); // finds nothing held
            ExpectPoints(kNative, holder->points);
        }
        ExpectPoints(displayed, holder->points);
        std::vector<Pt3d> saved;
        holder->GetSavedCoords(saved);
        ExpectPoints(kNative, saved);
    }

    { // an edit inside the scope is kept and displayed
        zyl::NativeCoordinatesScope scope(holder);
        holder->points[0].z = 2000;
    }
    std::vector<Pt3d> saved;
    holder->GetSavedCoords(saved);
    EXPECT_EQ(2000, saved[0].z);
    EXPECT_EQ(2000, holder->points[0].z);
    EXPECT_EQ(displayed[0].x, holder->points[0].x);
}

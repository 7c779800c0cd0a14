#include "Shared1/latlon/Transformers.h"

#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/LaProjectionFiles.h"
#include "Shared1/util/CustomMessageException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace zyl::transformer;

namespace {

void ExpectPoint(const Pt3d &expected, const Pt3d &actual, double tolerance = 1e-5) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

} // namespace

TEST(Transformers, ScaleTable) {
    const struct {
        Pt3d factors, result;
    } cases[] = {
        {{2, 1, 1}, {200, 100, 100}},    {{1, 0.5, 1}, {100, 50, 100}},
        {{1, 1, 10}, {100, 100, 1000}},  {{-2, 1, 1}, {-200, 100, 100}},
        {{1, -0.5, 1}, {100, -50, 100}}, {{1, 1, -10}, {100, 100, -1000}},
        {{1, 1, 1}, {100, 100, 100}},    {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto &c : cases) {
        Pt3d point(100, 100, 100);
        Scale(c.factors).Transform(point);
        ExpectPoint(c.result, point);
    }
    Scale scale(Pt3d(2, -0.5, 10));
    std::vector<Pt3d> list{{100, 100, 100}};
    scale.Transform(list);
    ExpectPoint({200, -50, 1000}, list[0]);
    scale.InverseTransform(list);
    ExpectPoint({100, 100, 100}, list[0]);
    Scale zero(Pt3d(0, 2, 4));
    zero.Invert();
    ExpectPoint({1, 0.5, 0.25}, zero.Factors());
}

TEST(Transformers, TranslateTable) {
    const struct {
        Pt3d offsets, result;
    } cases[] = {
        {{100, 0, 0}, {200, 100, 100}},      {{0, 50, 0}, {100, 150, 100}},
        {{0, 0, 1000}, {100, 100, 1100}},    {{-200, 0, 0}, {-100, 100, 100}},
        {{0, -50, 0}, {100, 50, 100}},       {{0, 0, -1000}, {100, 100, -900}},
        {{200, -50, 1000}, {300, 50, 1100}}, {{0, 0, 0}, {100, 100, 100}},
    };
    for (const auto &c : cases) {
        Translate translate(c.offsets);
        Pt3d point(100, 100, 100);
        translate.Transform(point);
        ExpectPoint(c.result, point);
        std::vector<Pt3d> list{{100, 100, 100}};
        translate.Transform(list);
        ExpectPoint(c.result, list[0]);
        translate.InverseTransform(point);
        ExpectPoint({100, 100, 100}, point);
        translate.Invert();
        translate.Transform(list);
        ExpectPoint({100, 100, 100}, list[0]);
    }
    Translate moved(Pt3d(1, 1, 1));
    moved.SetOffset(Pt3d(5, 6, 7));
    Pt3d point(0, 0, 0);
    moved.Transform(point);
    ExpectPoint({5, 6, 7}, point);
}

TEST(Transformers, RotateTable) {
    const double quarter = 0.7853981633974483;
    const struct {
        double theta;
        Pt3d centre, result;
    } cases[] = {
        {1.5707963267948966, {0, 0, 0}, {0, 100, 0}},
        {0.5235987755982988, {0, 0, 0}, {86.602540378, 50, 0}},
        {-0.5235987755982988, {0, 0, 0}, {86.602540378, -50, 0}},
        {-6.8067840827778845, {0, 0, 0}, {86.602540378, -50, 0}},
        {quarter, {10, 0, 0}, {73.6396103, 63.6396103, 0}},
        {quarter, {0, 10, 0}, {77.78174593, 73.6396103, 0}},
        {quarter, {10, 10, 0}, {80.71067812, 66.56854249, 0}},
        {-quarter, {-10, -10, 0}, {74.852813742, -80.710678112, 0}},
        {0, {-50, 1000, 0}, {100, 0, 0}},
    };
    for (const auto &c : cases) {
        Rotate rotate(c.theta, c.centre);
        Pt3d point(100, 0, 0);
        rotate.Transform(point);
        ExpectPoint(c.result, point);
        rotate.InverseTransform(point);
        ExpectPoint({100, 0, 0}, point);
        std::vector<Pt3d> list{{100, 0, 0}};
        rotate.Invert();
        rotate.InverseTransform(list);
        ExpectPoint(c.result, list[0]);
    }
}

TEST(Transformers, DepthToElevationIsItsOwnInverse) {
    DepthToElev depth(100);
    Pt3d point(1, 2, 30);
    depth.Transform(point);
    ExpectPoint({1, 2, 70}, point);
    depth.Transform(point);
    ExpectPoint({1, 2, 30}, point);
}

TEST(Transformers, CoordinatesBetweenTheReferenceSystems) {
    Coordinates coordinates(zyl::csGeo(), zyl::csUTM(), true);
    EXPECT_TRUE(coordinates.From() == zyl::csGeo());
    EXPECT_TRUE(coordinates.To() == zyl::csUTM());
    Pt3d point(-111.660833, 40.244444, 1387);
    coordinates.Transform(point);
    ExpectPoint({443793, 4455098, 1387}, point, 1);
    coordinates.InverseTransform(point);
    ExpectPoint({-111.660833, 40.244444, 1387}, point, 1e-6);
    std::vector<Pt3d> list{{-111.660833, 40.244444, 1387}};
    coordinates.Transform(list);
    ExpectPoint({443793, 4455098, 1387}, list[0], 1);
}

TEST(Transformers, FailedReprojectionIsRecordedAndRethrownOnRequest) {
    // A point far outside UTM zone 12 cannot convert.
    std::vector<Pt3d> far{{1e30, 1e30, 0}};
    Coordinates silent(zyl::csUTM(), zyl::csGeo(), false);
    silent.Transform(far);
    EXPECT_TRUE(silent.m_failed);
    EXPECT_EQ(1e30, far[0].x);
    std::vector<Pt3d> good{{440000, 4450000, 0}};
    silent.Transform(good); // sticky: nothing happens until cleared
    EXPECT_EQ(440000, good[0].x);
    silent.m_failed = false;
    silent.Transform(good);
    EXPECT_NE(440000, good[0].x);

    Coordinates loud(zyl::csUTM(), zyl::csGeo(), true);
    EXPECT_THROW(loud.Transform(far), zyl::CustomMessageException);
    EXPECT_TRUE(loud.m_failed);
}

TEST(Transformers, MakeTransformChoosesTheKind) {
    zyl::LaCoordinateSystem feet, meters, undefined;
    feet.SetLocal(GM_PRJ_UNIT_US_FEET);
    feet.SetVertUnits(GM_PRJ_UNIT_US_FEET);
    meters.SetLocal(GM_PRJ_UNIT_METERS);
    meters.SetVertUnits(GM_PRJ_UNIT_METERS);
    EXPECT_TRUE(std::dynamic_pointer_cast<NullTransform>(MakeTransform(feet, feet, true)));
    EXPECT_TRUE(std::dynamic_pointer_cast<NullTransform>(MakeTransform(undefined, feet, true)));
    EXPECT_TRUE(std::dynamic_pointer_cast<NullTransform>(MakeTransform(feet, undefined, true)));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<NullTransform>(MakeTransform(zyl::csUTM(), meters, true)));
    auto scale = std::dynamic_pointer_cast<Scale>(MakeTransform(feet, meters, true));
    ASSERT_TRUE(scale);
    ExpectPoint({0.3048006096012, 0.3048006096012, 0.3048006096012}, scale->Factors(), 1e-15);
    auto coordinates =
        std::dynamic_pointer_cast<Coordinates>(MakeTransform(zyl::csUTM(), zyl::csGeo(), false));
    ASSERT_TRUE(coordinates);
    EXPECT_FALSE(coordinates->m_rethrow);
}

// Conversions there and back between the reference systems, each
// coordinate within the first tolerance one way and the second back. Where
// PROJ's datum shifts or series differ from the older engine's, the point
// in the second system is PROJ's own (cs2cs from EPSG:4326 to the datum's
// geographic system, then proj with the method), the older value beside it.
TEST(Transformers, ThereAndBackBetweenReferenceSystems) {
    const bool gridsInstalled = std::getenv("YVD_DATUM_GRIDS") != nullptr;
    const struct {
        const zyl::LaCoordinateSystem &first, &second;
        Pt3d a, b;
        double there, back;
        bool needsGrid; // refused while the datum's shift grid is missing
    } cases[] = {
        {zyl::csUTM(),
         zyl::csGeo(),
         {443793.0, 4455098.0, 1387.0},
         {-111.660833, 40.244444, 1387.0},
         0.001,
         0.5,
         false},
        {zyl::csUTM(),
         zyl::csSPCS(),
         {443793.0, 4455098.0, 1387.0},
         {1595521.9110345, 7257805.3145076, 4550.515833333332},
         0.5,
         0.5,
         false},
        {zyl::csGeo(),
         zyl::csIGH(),
         {135.183056, 34.683056, 0},
         {12946238.225041544, 3854427.6995036895, 0},
         0.5,
         0.5,
         false},
        // EPSG:4299 then Irish Grid (older: 316708.303, 232826.866).
        {zyl::csGeo(),
         zyl::csIG(),
         {-6.248889, 53.333056, 0},
         {316706.0921, 232826.6379, 0},
         0.5,
         0.5,
         false},
        {zyl::csGeo(),
         zyl::csLA(),
         {24.083056, -30.783056, 0},
         {2369416.618, -3435907.707, 0},
         0.5,
         0.5,
         false},
        // NAD 27 needs the Alaska grid; with it the point returns home.
        {zyl::csGeo(),
         zyl::csAC(),
         {-149.900278, 61.218056, 0},
         {-5260488.983, 12289360.599, 0},
         HUGE_VAL,
         0.5,
         true},
        // EPSG:4618 then +proj=hammer +R=6367467.3595 (older: -8259872.5227, -1418882.9913).
        {zyl::csGeo(),
         zyl::csHA(),
         {-77.083056, -12.083056, 0},
         {-8259871.9988, -1418880.0359, 0},
         0.5,
         0.5,
         false},
        {zyl::csGeo(),
         zyl::csMolleweide(),
         {120.45, 16.033056, 0},
         {11759625.132371193, 1969339.8984122188, 0},
         0.5,
         0.5,
         false},
        // EPSG:4283 then +proj=tmerc +lon_0=105 (older: 4920140.975, 5105325.626).
        {zyl::csGeo(),
         zyl::csMGA(),
         {151.216667, -33.883056, 0},
         {4918135.7542, 5106207.4483, 0},
         0.5,
         2,
         false},
        // EPSG:4229 then +proj=stere +lat_0=45 (older: 4169325.44145, -9391767.03301).
        {zyl::csGeo(),
         zyl::csOS(),
         {26.966667, -29.166667, 0},
         {4169390.2474, -9391712.2083, 0},
         0.5,
         0.5,
         false},
        // EPSG:4265 then Gauss-Boaga zone 1 (older: 1789002.552, 4644742.519).
        {zyl::csGeo(),
         zyl::csGB(),
         {12.483056, 41.9, 0},
         {1788960.7028, 4644553.7498, 0},
         0.5,
         0.5,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.b.x);
        Pt3d point = c.a;
        if (c.needsGrid && !gridsInstalled) {
            EXPECT_THROW(LaGetLatlon().ConvertSingleCoord(point, c.first, c.second),
                         zyl::CustomMessageException);
            EXPECT_EQ(c.a.x, point.x);
            continue;
        }
        ASSERT_TRUE(LaGetLatlon().ConvertSingleCoord(point, c.first, c.second));
        ExpectPoint(c.b, point, c.there);
        ASSERT_TRUE(LaGetLatlon().ConvertSingleCoord(point, c.second, c.first));
        ExpectPoint(c.a, point, c.back);
    }
}

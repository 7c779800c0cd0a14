#include "Shared1/latlon/LaCoordinateSystem.h"
#include "shared/general/gnGroundDistance.h"

#include <gtest/gtest.h>

namespace {

zyl::LaCoordinateSystem Geographic() {
    zyl::LaCoordinateSystem system;
    system.SetProjection(GmMakeProjection(GM_PRJ_GEO, GM_DATUM_WGS_84, GM_PRJ_UNIT_ARC_DEGREES));
    return system;
}

TEST(gnGroundDistance, PlanarSystemsMeasureXAndYOnly) {
    zyl::LaCoordinateSystem utm;
    utm.SetProjection(
        GmMakeProjection(GM_PRJ_UTM, GM_DATUM_WGS_84, GM_PRJ_UNIT_METERS, {{GM_ATTR_ZONE, 12.0}}));
    zyl::LaCoordinateSystem local;
    local.SetLocal(GM_PRJ_UNIT_US_FEET);
    for (const zyl::LaCoordinateSystem &system : {utm, local}) {
        EXPECT_DOUBLE_EQ(gnGroundDistance({1, 2, 100}, {4, 6, -50}, system), 5.0);
        EXPECT_DOUBLE_EQ(gnGroundDistance({7, 8, 9}, {7, 8, 9}, system), 0.0);
    }
}

TEST(gnGroundDistance, GeographicPointsAreProjectedIntoTheFirstPointsZone) {
    const zyl::LaCoordinateSystem geographic = Geographic();
    // One degree of longitude on the equator, inside zone 12.
    const double inZone = gnGroundDistance({-111.5, 0, 0}, {-110.5, 0, 0}, geographic);
    EXPECT_NEAR(inZone, 111319.5 * 0.9996, 60.0);
    // The second point lies in zone 13; in its own zone its easting would be
    // that of the first point.
    const double acrossZones = gnGroundDistance({-109, 0, 0}, {-107, 0, 0}, geographic);
    EXPECT_NEAR(acrossZones, 2 * 111319.5, 600.0);
    EXPECT_DOUBLE_EQ(gnGroundDistance({-109, 45, 3}, {-109, 45, 8}, geographic), 0.0);
}

} // namespace

#include "Shared1/latlon/Transformers.h"
#include "shared/datasets/ChangeGeometry.h"

#include <gtest/gtest.h>

namespace {

using zyl::transformer::ChangeGeometry;

TEST(ChangeGeometry, EachModeBuildsItsTransform) {
    ChangeGeometry values;
    Pt3d point(12, 20, 5);
    values.MakeTransform()->Transform(point);
    EXPECT_EQ(point, Pt3d(12, 20, 5)); // scale 1, 1, 1 unless changed

    values.mode = ChangeGeometry::rotate;
    values.angle = 90;
    values.axisX = 10;
    values.axisY = 20;
    values.MakeTransform()->Transform(point);
    EXPECT_NEAR(point.x, 10, 1e-12);
    EXPECT_NEAR(point.y, 22, 1e-12);

    values.mode = ChangeGeometry::depthsToElevations;
    values.waterSurfaceElevation = 100;
    Pt3d depth(0, 0, 4);
    values.MakeTransform()->Transform(depth);
    EXPECT_EQ(depth.z, 96);

    values.mode = ChangeGeometry::translate;
    values.translateX = 1;
    Pt3d moved(0, 0, 0);
    values.MakeTransform()->Transform(moved);
    EXPECT_EQ(moved.x, 1);

    values.mode = 7;
    EXPECT_EQ(values.MakeTransform(), nullptr);
}

TEST(ChangeGeometry, ScaleFactorChecks) {
    const struct {
        double typed;
        const char *axis;
        double kept;
        int kind;
        const char *message;
    } cases[] = {
        {0, "Y", 1.0, 0, "A Y scale equal to zero is invalid.  The scale has been reset to 1.0"},
        {0.0000005, "X", 1.0, 0,
         "A X scale equal to zero is invalid.  The scale has been reset to 1.0"},
        {-2, "Z", -2, 2, "A negative scale will mirror your data."},
        {0.5, "X", 0.5, -1, ""},
    };
    for (const auto &c : cases) {
        const auto check = zyl::transformer::CheckScaleFactor(c.typed, c.axis);
        EXPECT_EQ(check.value, c.kept) << c.typed;
        EXPECT_EQ(check.messageKind, c.kind) << c.typed;
        EXPECT_EQ(check.message, c.message) << c.typed;
    }
}

} // namespace

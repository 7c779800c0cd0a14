#include "source/terrain/tin/tnOptions.h"

#include "Shared1/settings/SettingsAccess.h"
#include "support/ScratchProfile.h"

#include <gtest/gtest.h>

TEST(TinOptions, MissingSectionKeysAndNonNumbersGiveTheDefaults) {
    yvd_test::ScratchProfile profile;
    TinOptions &o = tnOptions();
    o.triangleOptimizationType = 0;
    o.breaklineInterpolationMethod = 1;
    o.maxEdgeLength = 1;
    o.bias = 1;
    o.duplicateVertexTolerance = 1;
    o.maxFilterAngle = 1;
    tnReadTinOptions();
    EXPECT_EQ(tnGetTriangleOptimizationType(), 1);
    EXPECT_EQ(o.breaklineInterpolationMethod, 0);
    EXPECT_EQ(o.maxEdgeLength, 10000);
    EXPECT_EQ(tnGetOptimizationBias(), 5);
    EXPECT_EQ(o.duplicateVertexTolerance, 1e-6);
    EXPECT_EQ(o.maxFilterAngle, 5);

    stWriteSettingsValue("TIN Options", "fg_bias", "steep", true);
    stWriteSettingsValue("TIN Options", "fg_maxfilterangle", "12.5", true);
    stWriteSettingsValue("TIN Options", "fg_triangleoptimizationtype", "x0", true);
    stWriteSettingsValue("TIN Options", "fg_breaklineinterpmethod", "1", true);
    o.bias = 2;
    tnReadTinOptions();
    EXPECT_EQ(o.bias, 5);
    EXPECT_EQ(o.maxFilterAngle, 12.5);
    EXPECT_EQ(o.triangleOptimizationType, 1);
    EXPECT_EQ(o.breaklineInterpolationMethod, 1);
    o = TinOptions();
}

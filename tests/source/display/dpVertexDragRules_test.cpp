#include "source/display/dpVertexDragRules.h"

#include "shared/contours/cnContourOptions.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(VertexDragRulesTest, ALocationThatFoldsOrFlattensATriangleIsRefused) {
    tinrecord tin;
    auto v = yvd_test::AddTinVertices(tin, {{0, 10, 0}, {10, 10, 0}, {5, 0, 0}});
    yvd_test::AddTinTriangles(tin, v, {{0, 1, 2}});
    EXPECT_FALSE(dpWouldFoldTriangles(*v[2], 5, 5));
    EXPECT_TRUE(dpWouldFoldTriangles(*v[2], 5, 10)); // on the opposite edge
    EXPECT_TRUE(dpWouldFoldTriangles(*v[2], 5, 15)); // across it
    EXPECT_EQ(v[2]->y, 0);
    yvd_test::ClearTin(tin);
}

TEST(VertexDragRulesTest, TheContourMaximumRisesOnlyForIntervalsBySizeOrValueWithoutARange) {
    cnContourOptions &options = *cnGetCurrentContourOptions();
    const cnContourOptions saved = options;
    struct Case {
        int intervalType;
        bool specifyRange;
        double elevation;
        double expected;
    };
    for (const Case c : {Case{0, false, 20, 10}, Case{1, false, 20, 20}, Case{2, false, 20, 20},
                         Case{2, true, 20, 10}, Case{1, false, 5, 10}}) {
        options.datamax = 10;
        options.intervaltype = c.intervalType;
        options.specifyrange = c.specifyRange;
        dpRaiseContourMaximumTo(c.elevation);
        EXPECT_EQ(options.datamax, c.expected) << c.intervalType << c.specifyRange << c.elevation;
    }
    options = saved;
}

} // namespace

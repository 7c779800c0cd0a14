#include "source/terrain/tin/tnTransformTins.h"

#include "source/terrain/tin/tinrecord.h"
#include "support/CapturedMessages.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

class TransformingTins : public ::testing::Test {
  protected:
    void SetUp() override {
        tnTransformValues() = {};
        tin = tnNewTin(tnTinList(), false, nullptr);
        tnSetActiveTin(tin, tnTinList());
        v = yvd_test::AddTinVertices(*tin, {{1, 0, 5}, {1, 2, 6}, {3, 2, 7}});
        yvd_test::AddTinTriangles(*tin, v, {{0, 1, 2}});
        tin->transformMark = true;
    }
    void TearDown() override {
        yvd_test::ExpectTinInvariants(*tin);
        tnDeleteAllTins(tnTinList());
        tnTransformValues() = {};
    }
    std::vector<Pt3d> Points() const {
        std::vector<Pt3d> points;
        for (const vertexrec *p : v)
            points.emplace_back(p->x, p->y, p->z);
        return points;
    }

    yvd_test::CapturedMessages messages;
    tinrecord *tin = nullptr;
    std::vector<vertexrec *> v;
};

TEST_F(TransformingTins, EachKindMovesTheVertices) {
    struct Case {
        std::string name;
        TinTransformValues values;
        std::vector<Pt3d> expected;
    };
    TinTransformValues scale;
    scale.scaleX = -2;
    scale.scaleZ = 10;
    TinTransformValues translate;
    translate.kind = tnTransformTranslate;
    translate.offsetX = 1;
    translate.offsetY = -1;
    translate.offsetZ = 0.5;
    TinTransformValues depths;
    depths.kind = tnTransformDepths;
    depths.waterSurface = 10;
    TinTransformValues rotate;
    rotate.kind = tnTransformRotate;
    rotate.rotationPoint = tnRotateAboutGivenPoint;
    rotate.pointX = 1;
    rotate.pointY = 2;
    const std::vector<Case> cases = {
        {"scale mirrors", scale, {{-2, 0, 50}, {-2, 2, 60}, {-6, 2, 70}}},
        {"translate", translate, {{2, -1, 5.5}, {2, 1, 6.5}, {4, 1, 7.5}}},
        {"depths", depths, {{1, 0, 5}, {1, 2, 4}, {3, 2, 3}}},
        {"rotate about (1, 2)", rotate, {{3, 2, 5}, {1, 2, 6}, {1, 4, 7}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tnTransformValues() = c.values;
        tnTransformTins(std::numbers::pi / 2);
        const std::vector<Pt3d> points = Points();
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_NEAR(points[k].x, c.expected[k].x, 1e-12) << k;
            EXPECT_NEAR(points[k].y, c.expected[k].y, 1e-12) << k;
            EXPECT_NEAR(points[k].z, c.expected[k].z, 1e-12) << k;
        }
        // Depths and elevations twice give the elevations back.
        if (c.values.kind == tnTransformDepths) {
            tnTransformTins(0);
            EXPECT_EQ(Points()[2].z, 7);
        }
        yvd_test::ExpectTinInvariants(*tin);
        TearDown();
        SetUp();
    }
}

TEST_F(TransformingTins, RotatingOneZeroByARightAngleAboutTheOrigin) {
    v[0]->x = 1;
    v[0]->y = 0;
    tnTransformValues().kind = tnTransformRotate;
    tnTransformValues().rotationPoint = tnRotateAboutGivenPoint;
    tnTransformTins(std::numbers::pi / 2);
    EXPECT_NEAR(v[0]->x, 0, 1e-12);
    EXPECT_NEAR(v[0]->y, 1, 1e-12);
}

TEST_F(TransformingTins, OnlyMarkedTinsMoveAndBothPlanScalesZeroAreRefused) {
    tinrecord *other = tnNewTin(tnTinList(), false, nullptr);
    vertexrec *still = yvd_test::AddTinVertices(*other, {{4, 4, 4}})[0];
    tnTransformValues().scaleX = 3;
    tnTransformTins(0);
    EXPECT_EQ(v[2]->x, 9);
    EXPECT_EQ(still->x, 4);

    EXPECT_TRUE(tnTransformValuesAcceptable());
    tnTransformValues().scaleX = 0;
    EXPECT_TRUE(tnTransformValuesAcceptable());
    tnTransformValues().scaleY = 0;
    EXPECT_FALSE(tnTransformValuesAcceptable());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"The x and y scale values cannot both be zero."});
}

} // namespace

#include "Shared1/opengl/TransformStack.h"
#include "support/ExpectNearPoint.h"
#include "support/SurfacelessGlTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using zyl::opengl::TransformMatrix;
using zyl::opengl::TransformStack;
using TransformStackTest = yvd_test::SurfacelessGlTest;

// The model-view matrix applied to a point.
Pt3d Transformed(const std::array<GLfloat, 16> &m, const Pt3d &p) {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

TEST(TransformMatrix, RotationFromThreeAngles) {
    TransformMatrix matrix(0);
    matrix.SetRotation({}, {0, 0, 30});
    yvd_test::ExpectNearPoint(matrix.Axis(), {0, 0, 1}, 1e-5);
    EXPECT_EQ(matrix.Angle(), 30);
    matrix.SetRotation({}, {0, 0, 0});
    yvd_test::ExpectNearPoint(matrix.Axis(), {1, 0, 0}, 1e-5);
    EXPECT_EQ(matrix.Angle(), 0);
    matrix.SetRotation({}, {90, 90, 0});
    EXPECT_NEAR(matrix.Angle(), 120, 1e-9);

    TransformMatrix scaleOnly(1);
    scaleOnly.SetRotation({}, {0, 0, 30});
    EXPECT_EQ(scaleOnly.Angle(), 0);
    matrix.SetScale({2, 2, 2});
    yvd_test::ExpectNearPoint(matrix.Scale(), {1, 1, 1}, 1e-5);
    EXPECT_FALSE(TransformStack::MakeMatrix(-1));
    EXPECT_TRUE(TransformStack::MakeMatrix(7));
}

TEST_F(TransformStackTest, AppliesRotationAboutItsCentreThenTranslationThenScale) {
    TransformMatrix matrix(6);
    matrix.SetRotation({1, 0, 0}, {0, 0, 90});
    matrix.SetTranslation({0, 0, 5});
    matrix.SetScale({2, 2, 2});
    auto &stack = TransformStack::Instance();
    EXPECT_EQ(stack.Push(matrix, -1), 1);
    EXPECT_EQ(yvd_test::GlInteger(GL_MODELVIEW_STACK_DEPTH), 2);
    // (1, 0, 0) scaled to (2, 0, 0), moved to (2, 0, 5), turned about (1, 0, 0).
    yvd_test::ExpectNearPoint(Transformed(yvd_test::GlMatrix(GL_MODELVIEW_MATRIX), {1, 0, 0}),
                              {1, 1, 5}, 1e-5);

    stack.Pop();
    EXPECT_EQ(stack.Depth(), 0);
    EXPECT_EQ(yvd_test::GlInteger(GL_MODELVIEW_STACK_DEPTH), 1);
    yvd_test::ExpectNearPoint(Transformed(yvd_test::GlMatrix(GL_MODELVIEW_MATRIX), {1, 0, 0}),
                              {1, 0, 0}, 1e-5);
    // An empty stack pops nothing from GL's.
    glPushMatrix();
    stack.Pop();
    EXPECT_EQ(yvd_test::GlInteger(GL_MODELVIEW_STACK_DEPTH), 2);
    glPopMatrix();
}

TEST_F(TransformStackTest, CancelsTheMagnificationUnderText) {
    auto &stack = TransformStack::Instance();
    auto magnification = TransformStack::MakeMatrix(1);
    magnification->SetScale({1, 1, 5});
    stack.Push(*magnification, -1);
    magnification->SetScale({1, 1, 50});
    yvd_test::ExpectNearPoint(Transformed(yvd_test::GlMatrix(GL_MODELVIEW_MATRIX), {1, 1, 1}),
                              {1, 1, 5}, 1e-5);

    TransformMatrix text(6);
    text.SetScale({2, 2, 2});
    EXPECT_EQ(stack.Push(text, 1), 2);
    yvd_test::ExpectNearPoint(Transformed(yvd_test::GlMatrix(GL_MODELVIEW_MATRIX), {1, 1, 1}),
                              {2, 2, 2}, 1e-5);

    stack.PopAll();
    EXPECT_EQ(stack.Depth(), 0);
    EXPECT_EQ(yvd_test::GlInteger(GL_MODELVIEW_STACK_DEPTH), 1);
}

TEST_F(TransformStackTest, CancellingAZeroScaleScalesByZero) {
    auto &stack = TransformStack::Instance();
    TransformMatrix flat(1);
    flat.SetScale({1, 1, 0});
    stack.Push(flat, -1);
    stack.Push(TransformMatrix(2), 1);
    const auto matrix = yvd_test::GlMatrix(GL_MODELVIEW_MATRIX);
    for (float value : matrix)
        EXPECT_TRUE(std::isfinite(value));
    yvd_test::ExpectNearPoint(Transformed(matrix, {3, 4, 7}), {3, 4, 0}, 1e-5);
    stack.PopAll();
}

} // namespace

#include "Shared1/latlon/Transformers.h"
#include "Shared1/opengl/GLListWrapper.h"
#include "support/GlCanvasTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

using yvd_test::CountGlCalls;
using yvd_test::GlCallLog;
using yvd_test::StartGlCallLog;
using GLListWrapperTest = yvd_test::GlCanvasTest;

TEST_F(GLListWrapperTest, SplitsABatchAtTheVertexLimit) {
    zyl::opengl::GLListWrapper wrapper;
    wrapper.SetBatchLimit(2);
    StartGlCallLog();
    wrapper.BeginList();
    wrapper.BeginPrimitive(GL_LINE_STRIP);
    for (int i = 0; i < 5; ++i) {
        Pt3d point(i, i * i, 0);
        wrapper.AddVertex(point);
    }
    wrapper.EndList();
    const std::string begin = "glBegin(" + std::to_string(GL_LINE_STRIP) + ")";
    EXPECT_EQ(GlCallLog(),
              (std::vector<std::string>{begin, "glVertex3d(0,0,0)", "glVertex3d(1,1,0)", "glEnd()",
                                        begin, "glVertex3d(2,4,0)", "glVertex3d(3,9,0)", "glEnd()",
                                        begin, "glVertex3d(4,16,0)", "glEnd()"}));
    EXPECT_NE(wrapper.ListName(), 0u);
    EXPECT_EQ(wrapper.Extents().GetMax(), Pt3d(4, 16, 0));
}

TEST_F(GLListWrapperTest, TransformsVerticesAndSendsThemRelativeToTheView) {
    canvas.view.SetViewBox(1, true, 1000, 1000, 0, 1010, 1010, 0, false); // offset (1005, 1005, 0)
    zyl::opengl::GLListWrapper wrapper;
    wrapper.SetTransform(std::make_shared<zyl::transformer::Translate>(Pt3d(0, 0, 5)));
    wrapper.BeginList();
    wrapper.BeginPrimitive(GL_POINTS);
    StartGlCallLog();
    Pt3d point(1006, 1007, 1);
    wrapper.AddVertex(point);
    EXPECT_EQ(point, Pt3d(1006, 1007, 6));
    EXPECT_EQ(GlCallLog(), std::vector<std::string>{"glVertex3d(1,2,6)"});
    wrapper.EndList();
    EXPECT_EQ(wrapper.Extents().GetMin(), Pt3d(1006, 1007, 6));
}

TEST_F(GLListWrapperTest, EndListWithoutBeginDoesNothing) {
    zyl::opengl::GLListWrapper wrapper;
    StartGlCallLog();
    wrapper.EndList();
    EXPECT_TRUE(GlCallLog().empty());
    EXPECT_EQ(wrapper.ListName(), 0u);
}

} // namespace

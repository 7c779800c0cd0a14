#include "Shared1/opengl/primitives/AttributeSet.h"
#include "support/SurfacelessGlTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace zyl::opengl::dsp_att;
using AttributeSetTest = yvd_test::SurfacelessGlTest;

std::shared_ptr<Base> PointAttribute() { return Point(1, 2, false, 1e-6f, {}, {}).Clone(); }
std::shared_ptr<Base> LineAttribute(float width) { return Line(width, 0xFFFF, 1, 1e-6f).Clone(); }
std::shared_ptr<Base> RedAttribute() { return Color({127, 0, 0, 255}).Clone(); }

TEST(AttributeSet, AddsFindsReplacesAndRemovesByKind) {
    AttributeSet first, second;
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first.GetAttributeOfType<Point>());
    EXPECT_FALSE(first.GetAttributeOfType<Line>());

    first.Add(PointAttribute());
    EXPECT_TRUE(first != second);
    ASSERT_TRUE(first.GetAttributeOfType<Point>());
    EXPECT_TRUE(*first.GetAttributeOfType<Point>() == *PointAttribute());

    first.Add(LineAttribute(1));
    auto wider = LineAttribute(3);
    first.Add(wider);
    EXPECT_EQ(first.GetAttributeOfType<Line>(), wider);
    // Still point then line: the new line took the old one's place.
    AttributeSet expected;
    expected.Add(first.GetAttributeOfType<Point>());
    expected.Add(wider);
    EXPECT_TRUE(first == expected);

    first.RemoveAttributeOfType<Point>();
    first.RemoveAttributeOfType<Line>();
    first.RemoveAttributeOfType<Surface>();
    EXPECT_TRUE(first == second);
}

TEST(AttributeSet, AssignmentSharesMembersButNotTheAppliedMark) {
    AttributeSet set;
    set.SetName("layer");
    set.Add(RedAttribute());
    AttributeSet copy;
    copy = set;
    EXPECT_TRUE(copy == set);
    EXPECT_EQ(copy.Name(), "layer");
    EXPECT_EQ(copy.GetAttributeOfType<Color>(), set.GetAttributeOfType<Color>());
}

TEST_F(AttributeSetTest, PushesTheUnionOnceAndRestoresInReverse) {
    std::stringstream trace;
    AttributeSet set;
    set.SetTraceStream(&trace);
    set.Add(PointAttribute());
    set.Add(LineAttribute(1));
    set.Add(Surface(nullptr, 0).Clone());
    set.Add(RedAttribute());
    set.Add(ImageTexture(0).Clone());

    set.Apply();
    EXPECT_EQ(trace.str(), "glbits=286733,point:,symbol=2,size=1,line:,width=1,surface:,stipple=0,"
                           "fill=1,color:=127,texture:,");
    EXPECT_TRUE(set.IsApplied());
    EXPECT_EQ(yvd_test::GlInteger(GL_ATTRIB_STACK_DEPTH), 1);

    trace.str("");
    set.Restore();
    EXPECT_EQ(trace.str(), ":base,:base,:surface,:base,:point,");
    EXPECT_FALSE(set.IsApplied());
    EXPECT_EQ(set.PushNumber(), 0);
    EXPECT_EQ(yvd_test::GlInteger(GL_ATTRIB_STACK_DEPTH), 0);
}

TEST_F(AttributeSetTest, DrawsInItsColourAndPutsTheStateBack) {
    std::stringstream trace;
    AttributeSet set;
    set.SetTraceStream(&trace);
    set.Add(LineAttribute(2));
    set.Add(Color({255, 0, 0, 128}).Clone());
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3ub(0, 255, 0);

    set.Apply();
    glRectf(-1, -1, 1, 1);
    set.Restore();

    // Half-transparent red over blue.
    const auto pixel = yvd_test::GlPixel(32, 32);
    EXPECT_NEAR(pixel[0], 128, 1);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_NEAR(pixel[2], 127, 1);
    EXPECT_EQ(trace.str().rfind("glbits=8197,", 0), 0u);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLfloat colour[4], width = 0;
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(colour[1], 1.0f);
    EXPECT_EQ(width, 1.0f);
}

TEST_F(AttributeSetTest, SkipsDisabledMembersAndUnappliedRestores) {
    std::stringstream trace;
    AttributeSet set;
    set.SetTraceStream(&trace);
    auto line = LineAttribute(4);
    line->SetEnabled(false);
    set.Add(line);
    set.Add(PointAttribute());

    set.Restore();
    EXPECT_EQ(trace.str(), "");

    set.Apply();
    EXPECT_EQ(trace.str(), "glbits=0,point:,symbol=2,size=1,");
    // Applying again pushes nothing more.
    set.Apply();
    EXPECT_EQ(yvd_test::GlInteger(GL_ATTRIB_STACK_DEPTH), 1);
    set.Restore();
    EXPECT_EQ(trace.str(), "glbits=0,point:,symbol=2,size=1,:point,");
    EXPECT_EQ(yvd_test::GlInteger(GL_ATTRIB_STACK_DEPTH), 0);
}

TEST_F(AttributeSetTest, CountedPushesNumberOnWhateverIsPopped) {
    const int first = PushGlAttribCounted(GL_CURRENT_BIT);
    glPopAttrib();
    const int second = PushGlAttribCounted(GL_LINE_BIT);
    AttributeSet set;
    set.Apply();
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(set.PushNumber(), second + 1);
    set.Restore();
    glPopAttrib();
    EXPECT_EQ(yvd_test::GlInteger(GL_ATTRIB_STACK_DEPTH), 0);
}

} // namespace

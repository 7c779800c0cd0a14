#include "Shared1/opengl/Segregated1dTexture.h"
#include "Shared1/opengl/primitives/DisplayAttributes.h"
#include "support/SurfacelessGlTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace zyl::opengl::dsp_att;
using DisplayAttributeTest = yvd_test::SurfacelessGlTest;

Line SolidLine(float width) { return Line(width, 0xFFFF, 1, 1e-6f); }
Point PlainPoint(float size, int symbol) { return Point(size, symbol, false, 1e-6f, {}, {}); }

// Pushes and pops its own texture bit, as the contour texture does.
class RecordingTexture : public zyl::zyl_graphics::Segregated1dTexture {
  public:
    void Bind() override {
        glPushAttrib(GL_TEXTURE_BIT);
        bound = true;
    }
    void Unbind() override {
        if (bound)
            glPopAttrib();
        bound = false;
    }
    bool bound = false;
};

TEST(DisplayAttributes, EachKindHasItsGlBits) {
    EXPECT_EQ(Color(zyl::Color4{}).GlBits(), 8193u);
    EXPECT_EQ(ImageTexture(0).GlBits(), 278529u);
    EXPECT_EQ(SolidLine(1).GlBits(), 0x4u);
    EXPECT_EQ(Surface(nullptr, 0).GlBits(), 0x8u);
    EXPECT_EQ(PlainPoint(1, 2).GlBits(), 0u);
    EXPECT_EQ(Contour(nullptr).GlBits(), 0u);
}

TEST(DisplayAttributes, CompareByKindAndValue) {
    auto texture = std::make_shared<RecordingTexture>();
    struct Case {
        const char *name;
        std::shared_ptr<Base> a, sameAsA, other;
    };
    const Case cases[] = {
        {"point", PlainPoint(1, 2).Clone(), PlainPoint(1, 2).Clone(), PlainPoint(2, 0).Clone()},
        {"line", SolidLine(1).Clone(), SolidLine(1).Clone(), SolidLine(2).Clone()},
        {"colour", Color({127, 0, 0, 255}).Clone(), Color({127, 0, 0, 255}).Clone(),
         Color({255, 0, 0, 255}).Clone()},
        {"image", ImageTexture(0).Clone(), ImageTexture(0).Clone(), ImageTexture(1).Clone()},
        {"surface", Surface(nullptr, 0).Clone(), Surface(nullptr, 0).Clone(),
         Surface(nullptr, 21).Clone()},
        {"contour", Contour(texture).Clone(), Contour(texture).Clone(),
         Contour(std::make_shared<RecordingTexture>()).Clone()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(*c.a == *c.sameAsA);
        EXPECT_FALSE(*c.a != *c.sameAsA);
        EXPECT_FALSE(*c.a == *c.other);
        EXPECT_TRUE(*c.a != *c.other);
    }
    EXPECT_FALSE(SolidLine(1) == Surface(nullptr, 0));
}

TEST(DisplayAttributes, LineToleranceIsTheLeftOperands) {
    const Line loose(1.0f, 0xFFFF, 1, 0.5f), tight(1.2f, 0xFFFF, 1, 0.01f);
    EXPECT_TRUE(loose == tight);
    EXPECT_FALSE(tight == loose);
}

TEST(DisplayAttributes, UsesSpriteTextureBySymbolAndSize) {
    struct Case {
        int symbol;
        float size;
        bool expected;
    };
    const Case cases[] = {{2, 100, false}, {0, 10, false}, {-1, 10, false}, {1, 4.9f, false},
                          {1, 5, true},    {3, 5, true},   {16, 5, true},   {17, 5, false}};
    for (const auto &c : cases)
        EXPECT_EQ(PlainPoint(c.size, c.symbol).UsesSpriteTexture(), c.expected)
            << "symbol " << c.symbol << " size " << c.size;
    EXPECT_TRUE(Point(1, 2, true, 1e-6f, {}, {}).SecondUnit());
}

TEST(DisplayAttributes, CloneAsGivesTheKindOrThrowsZero) {
    std::stringstream trace;
    Line line = SolidLine(1);
    line.SetTraceStream(&trace);
    std::shared_ptr<Base> asBase = line.Clone();
    auto copy = asBase->CloneAs<Line>();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(*copy == line);
    EXPECT_EQ(trace.str(), "");
    try {
        asBase->CloneAs<Point>();
        ADD_FAILURE() << "no throw";
    } catch (int thrown) {
        EXPECT_EQ(thrown, 0);
    }
}

TEST_F(DisplayAttributeTest, PointCallsItsCallbacks) {
    int symbol = 0;
    float size = 0;
    bool restored = false;
    Point point(
        1, 2, false, 1e-6f,
        [&](int s, float z, bool) {
            symbol = s;
            size = z;
        },
        [&] {
            symbol = 15;
            restored = true;
        });
    EXPECT_EQ(symbol, 0);
    point.Apply();
    EXPECT_EQ(symbol, 2);
    EXPECT_EQ(size, 1.0f);
    point.Restore();
    EXPECT_TRUE(restored);
    EXPECT_EQ(size, 1.0f);
}

TEST_F(DisplayAttributeTest, LineWritesItsTraceAndWidth) {
    std::stringstream trace;
    Line line = SolidLine(1);
    line.SetTraceStream(&trace);
    line.Apply();
    EXPECT_EQ(trace.str(), "line:,width=1,");
    line.Restore();
    EXPECT_EQ(trace.str(), "line:,width=1,:base,");
    EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));

    // A copy keeps the stream and writes nothing until applied.
    std::stringstream second;
    auto copy = line.Clone()->CloneAs<Line>();
    trace.str("");
    copy->Apply();
    EXPECT_EQ(trace.str(), "line:,width=1,");

    Line dashed(1.5f, 0xF0F0, 3, 1e-6f);
    dashed.SetTraceStream(&second);
    SetLineWidthScale(2.0);
    dashed.Apply();
    EXPECT_EQ(second.str(), "line:,width=1.5,scale=3,stipple=61680,");
    EXPECT_TRUE(glIsEnabled(GL_LINE_STIPPLE));
    EXPECT_EQ(yvd_test::GlInteger(GL_LINE_STIPPLE_PATTERN), 0xF0F0);
    EXPECT_EQ(yvd_test::GlInteger(GL_LINE_STIPPLE_REPEAT), 3);
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_FLOAT_EQ(width, 3.0f);
}

TEST_F(DisplayAttributeTest, ColourBlendsOnlyWhenTranslucent) {
    std::stringstream trace;
    Color opaque({127, 0, 0, 255});
    opaque.SetTraceStream(&trace);
    opaque.Apply();
    EXPECT_EQ(trace.str(), "color:=127,");
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    Color({0, 255, 0, 128}).Apply();
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(yvd_test::GlInteger(GL_BLEND_SRC), GL_SRC_ALPHA);
    EXPECT_EQ(yvd_test::GlInteger(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[1], 1.0f);
    EXPECT_NEAR(colour[3], 128 / 255.0, 1e-6);
}

TEST_F(DisplayAttributeTest, ImageTextureZeroMakesNoGlCall) {
    std::stringstream trace;
    ImageTexture none(0);
    none.SetTraceStream(&trace);
    none.Apply();
    EXPECT_EQ(trace.str(), "texture:,");
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));

    GLuint name = 0;
    glGenTextures(1, &name);
    ImageTexture texture(name);
    texture.SetTraceStream(&trace);
    texture.Apply();
    EXPECT_EQ(trace.str(), "texture:,texture:,texId=" + std::to_string(name) + ",");
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_EQ(yvd_test::GlInteger(GL_TEXTURE_BINDING_2D), static_cast<GLint>(name));
    glDeleteTextures(1, &name);
}

TEST_F(DisplayAttributeTest, SurfaceSetsFillAndStipple) {
    std::stringstream trace;
    Surface plain(nullptr, 0);
    plain.SetTraceStream(&trace);
    glEnable(GL_POLYGON_STIPPLE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    plain.Apply();
    plain.Restore();
    EXPECT_EQ(trace.str(), "surface:,stipple=0,fill=1,:surface,");
    GLint modes[2];
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_FILL);
    EXPECT_EQ(modes[1], GL_FILL);
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_STIPPLE));

    Surface diagonal(nullptr, 3);
    diagonal.Apply();
    EXPECT_TRUE(glIsEnabled(GL_POLYGON_STIPPLE));
    zyl::opengl::StippleMask loaded{};
    glGetPolygonStipple(loaded.data());
    EXPECT_EQ(loaded, zyl::opengl::FillPatternMask(3));

    // Outside the table acts as no pattern.
    Surface(nullptr, 30).Apply();
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_STIPPLE));
}

TEST_F(DisplayAttributeTest, ContourBindsAndUnbindsItsTexture) {
    std::stringstream trace;
    auto texture = std::make_shared<RecordingTexture>();
    Contour contour(texture);
    contour.SetTraceStream(&trace);
    contour.Apply();
    EXPECT_EQ(trace.str(), "contour:,texture,");
    EXPECT_TRUE(texture->bound);
    EXPECT_EQ(yvd_test::GlInteger(GL_ATTRIB_STACK_DEPTH), 1);
    contour.Restore();
    EXPECT_EQ(trace.str(), "contour:,texture,texture,:contour,");
    EXPECT_EQ(yvd_test::GlInteger(GL_ATTRIB_STACK_DEPTH), 0);

    std::stringstream emptyTrace;
    Contour empty(nullptr);
    empty.SetTraceStream(&emptyTrace);
    empty.Apply();
    empty.Restore();
    EXPECT_EQ(emptyTrace.str(), "contour:,:contour,");
    EXPECT_EQ(yvd_test::GlInteger(GL_ATTRIB_STACK_DEPTH), 0);
}

} // namespace

#include "Shared1/opengl/primitives/Vertices.h"
#include "support/SurfacelessGlTest.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace zyl::opengl::primitives;
using VerticesTest = yvd_test::SurfacelessGlTest;

VertexFloat FloatVertex(VertexFlags flags, zyl::Pt3<float> location, VertexColorBytes color,
                        VertexNormal normal, VertexTexCoord texture) {
    VertexFloat vertex;
    vertex.Flags() = flags;
    vertex.Loc() = location;
    vertex.Col() = color;
    vertex.Nrm() = normal;
    vertex.Tex() = texture;
    return vertex;
}

TEST_F(VerticesTest, SendsOnlyTheFlaggedValuesInTheirOrderAndEmpties) {
    struct Case {
        VertexFloat vertex;
        int copies;
        const char *trace;
    };
    const Case cases[] = {
        {FloatVertex({}, {0, 1, 2}, {3, 4, 5, 6}, {1, 0, 0}, {0.1f, 0.2f}), 1, " vx=0 vy=1 vz=2,"},
        {FloatVertex({}, {0, 1, 2}, {3, 4, 5, 6}, {1, 0, 0}, {0.1f, 0.2f}), 2,
         " vx=0 vy=1 vz=2, vx=0 vy=1 vz=2,"},
        {FloatVertex({true, false, true}, {10, 11, 12}, {13, 14, 15, 16}, {0, 1, 0}, {}), 1,
         " nx=0 ny=1 nz=0 cr=13 cg=14 cb=15 ca=16 vx=10 vy=11 vz=12,"},
        {FloatVertex({false, true, false}, {20, 21, 22}, {}, {}, {0.12f, 0.22f}), 1,
         " tx=0.12 ty=0.22 vx=20 vy=21 vz=22,"},
        {FloatVertex({true, true, true, true}, {3, 4, 5}, {6, 7, 8, 9}, {0, 1, 0}, {0.8f, 0.9f}), 1,
         " tx=0.8 ty=0.9 nx=0 ny=1 nz=0 cr=6 cg=7 cb=8 ca=9 vx=3 vy=4 vz=5,"},
    };
    for (const Case &c : cases) {
        std::stringstream trace;
        Vertices vertices;
        vertices.SetTraceStream(&trace);
        for (int i = 0; i < c.copies; ++i)
            vertices.Add(c.vertex);
        EXPECT_FALSE(vertices.Empty());
        glBegin(GL_POINTS);
        EXPECT_FALSE(vertices.SendToGL());
        glEnd();
        EXPECT_TRUE(vertices.Empty());
        EXPECT_EQ(trace.str(), c.trace);
    }
    // The last vertex's colour is the current colour now.
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[3], 9 / 255.0f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    std::stringstream trace;
    Vertices empty;
    empty.SetTraceStream(&trace);
    EXPECT_FALSE(empty.SendToGL());
    EXPECT_EQ(trace.str(), "");
}

TEST(Vertex, FlagsAndValuesComeBackAndTheStoredFormIsSinglePrecision) {
    for (int bits = 0; bits < 16; ++bits) {
        const VertexFlags flags(bits & 1, bits & 2, bits & 4, bits & 8);
        EXPECT_EQ(
            (std::vector<bool>{flags.Color(), flags.Texture(), flags.Normal(), flags.Location()}),
            (std::vector<bool>{bool(bits & 1), bool(bits & 2), bool(bits & 4), bool(bits & 8)}));
        for (int other = 0; other < 16; ++other)
            EXPECT_EQ(flags == VertexFlags(other & 1, other & 2, other & 4, other & 8),
                      bits == other);
    }

    const VertexColorNormal vertex({1.1, 2.1, 3.1}, {1, 2, 3, 4}, {1, 0, 0}, {0.2f, 0.3f});
    EXPECT_EQ(vertex.Loc(), Pt3d(1.1, 2.1, 3.1));
    EXPECT_EQ(vertex.Nrm(), (VertexNormal{1, 0, 0}));
    EXPECT_EQ(vertex.Tex(), (VertexTexCoord{0.2f, 0.3f}));
    EXPECT_EQ(vertex.Flags(), VertexFlags(true, false, true));

    const VertexColor fine({1 + 1e-14, 0, 0}, {5, 6, 7, 8});
    const VertexFloat stored(fine);
    EXPECT_EQ(stored.Loc().x, 1.0f);
    EXPECT_NE(fine.Loc().x, 1.0);
    EXPECT_EQ(stored.Flags(), fine.Flags());
    EXPECT_EQ(stored.Col(), (VertexColorBytes{5, 6, 7, 8}));
    EXPECT_EQ(stored.Nrm(), (VertexNormal{0, 0, 0}));
}

} // namespace

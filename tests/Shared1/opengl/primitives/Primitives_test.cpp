#include "Shared1/opengl/primitives/Primitives.h"
#include "support/SurfacelessGlTest.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace zyl::opengl::primitives;
using zyl::opengl::dsp_att::AttributeSet;
using PrimitivesTest = yvd_test::SurfacelessGlTest;

AttributeSet LineSet(float width, bool red) {
    AttributeSet set;
    set.Add(zyl::opengl::dsp_att::Line(width, 0xFFFF, 1, 1e-6f).Clone());
    if (red)
        set.Add(zyl::opengl::dsp_att::Color({127, 0, 0, 255}).Clone());
    return set;
}

const char *const kRedWidth2 = "glbits=8197,line:,width=2,color:=127,";

std::size_t Occurrences(const std::string &text, const std::string &part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(PrimitivesTest, APointIsDrawnAtDestructionOrFlushAndItsExtentsHandedOut) {
    const Pt3d origin;
    for (bool flushFirst : {false, true}) {
        std::stringstream trace;
        Pt3d minimum(-1, -1, -1), maximum(-1, -1, -1);
        std::string beforeEnd;
        {
            Points points(LineSet(2, true));
            points.SetTraceStream(&trace);
            points.SetOffsetSource(&origin);
            points.SetMinimumOutput(&minimum);
            points.SetMaximumOutput(&maximum);
            points.EmitVertex({3, 4, 5});
            EXPECT_EQ(points.Offset(), Pt3d(0, 0, 0));
            if (flushFirst)
                points.Flush();
            beforeEnd = trace.str();
        }
        const std::string drawn =
            std::string(kRedWidth2) + "glBegin=0, vx=3 vy=4 vz=5,:glEnd,:base,:base,";
        EXPECT_EQ(beforeEnd, flushFirst ? drawn : "");
        EXPECT_EQ(trace.str(), drawn);
        EXPECT_EQ(minimum, Pt3d(3, 4, 5));
        EXPECT_EQ(maximum, Pt3d(3, 4, 5));
    }
    EXPECT_EQ(yvd_test::GlInteger(GL_ATTRIB_STACK_DEPTH), 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(PrimitivesTest, OnlyADifferentAttributeSetFlushesThePendingVertices) {
    const Pt3d origin;
    std::stringstream trace;
    const AttributeSet first = LineSet(2, true);
    Points points(first);
    points.SetTraceStream(&trace);
    points.SetOffsetSource(&origin);
    points.EmitVertex({3, 4, 5});
    points.SetAttributes(first);
    EXPECT_EQ(trace.str(), "");
    points.SetAttributes(LineSet(3, false));
    EXPECT_EQ(trace.str(),
              std::string(kRedWidth2) + "glBegin=0, vx=3 vy=4 vz=5,:glEnd,:base,:base,");
}

TEST_F(PrimitivesTest, TheCurrentVertexSendsWhatWasGivenSinceTheLastVertex) {
    const Pt3d origin;
    std::stringstream trace;
    {
        Points points(LineSet(2, true));
        points.SetTraceStream(&trace);
        points.SetOffsetSource(&origin);
        points.SetTexture({0.8f, 0.9f});
        points.SetNormal({0, 1, 0});
        points.SetColor({6, 7, 8, 9});
        points.EmitVertex({3, 4, 5});
        points.AddVertex(VertexColor({3, 4, 5}, {6, 7, 8, 9}));
        points.EmitVertex({3, 4, 5});
    }
    EXPECT_EQ(trace.str(), std::string(kRedWidth2) +
                               "glBegin=0, tx=0.8 ty=0.9 nx=0 ny=1 nz=0 cr=6 cg=7 cb=8 ca=9 vx=3 "
                               "vy=4 vz=5, cr=6 cg=7 cb=8 ca=9 vx=3 vy=4 vz=5, vx=3 vy=4 "
                               "vz=5,:glEnd,:base,:base,");
}

TEST_F(PrimitivesTest, LinesJoinPointsSmallerEndFirstWhenTheirValuesMatch) {
    const Pt3d origin;
    struct Case {
        bool colourFirst;
        Pt3d from, to;
        const char *vertices;
    };
    for (const Case &c : {Case{false, {3, 4, 5}, {6, 7, 8}, " vx=3 vy=4 vz=5, vx=6 vy=7 vz=8,"},
                          Case{false, {6, 7, 8}, {3, 4, 5}, " vx=3 vy=4 vz=5, vx=6 vy=7 vz=8,"},
                          Case{true,
                               {6, 7, 8},
                               {3, 4, 5},
                               " cr=1 cg=2 cb=3 ca=4 vx=6 vy=7 vz=8, vx=3 vy=4 vz=5,"}}) {
        std::stringstream trace;
        {
            Lines lines(LineSet(2, true));
            lines.SetTraceStream(&trace);
            lines.SetOffsetSource(&origin);
            if (c.colourFirst)
                lines.SetColor({1, 2, 3, 4});
            lines.EmitVertex(c.from);
            lines.EmitVertex(c.to);
        }
        EXPECT_EQ(trace.str(),
                  std::string(kRedWidth2) + "glBegin=1," + c.vertices + ":glEnd,:base,:base,");
    }

    // Offset taken off before narrowing.
    const Pt3d offset(1, 2, 3);
    std::stringstream trace;
    {
        Lines lines(LineSet(3, false));
        lines.SetTraceStream(&trace);
        lines.SetOffsetSource(&offset);
        lines.EmitVertex({3, 4, 5});
        lines.EmitVertex({6, 7, 8});
    }
    EXPECT_EQ(trace.str(), "glbits=4,line:,width=3,glBegin=1, vx=2 vy=2 vz=2, vx=5 vy=5 "
                           "vz=5,:glEnd,:base,");
}

TEST_F(PrimitivesTest, SegmentsAddedWhileExtentsAreSuspendedAreDrawnButNotCounted) {
    const Pt3d origin;
    std::stringstream trace;
    Pt3d minimum, maximum;
    {
        Lines lines(LineSet(2, true));
        lines.SetTraceStream(&trace);
        lines.SetOffsetSource(&origin);
        lines.SetMinimumOutput(&minimum);
        lines.SetMaximumOutput(&maximum);
        {
            auto token = lines.SuspendExtents();
            lines.AddSegment(VertexColor({1.1, 1.2, 1.3}, {4, 5, 6, 7}),
                             VertexColor({99.1, 99.2, -99.3}, {12, 13, 14, 15}));
        }
        lines.AddSegment(VertexColor({1.1, 1.2, 1.3}, {4, 5, 6, 7}),
                         VertexColor({2.1, 2.2, 2.3}, {8, 9, 10, 11}));
    }
    EXPECT_EQ(trace.str(), std::string(kRedWidth2) +
                               "glBegin=1, cr=4 cg=5 cb=6 ca=7 vx=1.1 vy=1.2 vz=1.3, cr=12 cg=13 "
                               "cb=14 ca=15 vx=99.1 vy=99.2 vz=-99.3, cr=4 cg=5 cb=6 ca=7 vx=1.1 "
                               "vy=1.2 vz=1.3, cr=8 cg=9 cb=10 ca=11 vx=2.1 vy=2.2 "
                               "vz=2.3,:glEnd,:base,:base,");
    EXPECT_EQ(minimum, Pt3d(1.1, 1.2, 1.3));
    EXPECT_EQ(maximum, Pt3d(2.1, 2.2, 2.3));
}

TEST_F(PrimitivesTest, BatchesEndAtTheLimitAndTrianglesAreNeverSplit) {
    const Pt3d origin;
    struct Case {
        bool triangles;
        int vertices;
        std::size_t batches;
        std::size_t firstBatch;
    };
    for (const Case &c : {Case{false, 2000, 1, 2000}, Case{false, 2001, 2, 2000},
                          Case{true, 2001, 2, 1998}, Case{true, 1998, 1, 1998}}) {
        std::stringstream trace;
        {
            std::unique_ptr<Primitive> primitive;
            if (c.triangles)
                primitive = std::make_unique<Triangles>(LineSet(2, false));
            else
                primitive = std::make_unique<Points>(LineSet(2, false));
            primitive->SetTraceStream(&trace);
            primitive->SetOffsetSource(&origin);
            for (int i = 0; i < c.vertices; ++i)
                primitive->EmitVertex({double(i % 7), double(i % 5), 0});
        }
        const std::string text = trace.str();
        EXPECT_EQ(Occurrences(text, c.triangles ? "glBegin=4," : "glBegin=0,"), c.batches);
        EXPECT_EQ(Occurrences(text.substr(0, text.find(":glEnd,")), " vx="), c.firstBatch);
        EXPECT_EQ(Occurrences(text, " vx="), std::size_t(c.vertices));
    }
}

} // namespace

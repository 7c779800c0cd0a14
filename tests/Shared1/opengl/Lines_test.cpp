#include "Shared1/opengl/Lines.h"
#include "Shared1/opengl/VertexArrayExceptions.h"
#include "Shared1/vtk/gl/VertexArray.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using yvd_test::GlCallLog;
using yvd_test::StartGlCallLog;
using zyl::vtx_arr::Lines;
using zyl::vtx_arr::OrderPoints;
using LinesTest = yvd_test::GlCanvasTest;
using Strip = std::vector<std::int32_t>;

std::vector<std::pair<std::uint32_t, std::uint32_t>> SegmentsOf(Lines &lines) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> result;
    for (const auto &s : lines.Impl().Segments())
        result.emplace_back(s.first, s.second);
    return result;
}

TEST(Lines, SegmentsAreStoredLowIndexFirstAndShortLinesAreRefused) {
    Lines lines;
    lines.Impl().AddSegment({7, 3});
    lines.Impl().AddPolygon({0, 1, 2});
    using Pairs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    EXPECT_EQ(SegmentsOf(lines), (Pairs{{3, 7}, {0, 1}, {1, 2}, {0, 2}}));
    EXPECT_THROW(lines.Impl().AddPolygon({0, 1}), zyl::vtx_arr::excpts::bad_line);
    EXPECT_THROW(lines.Impl().AddPolyline({4}), zyl::vtx_arr::excpts::bad_line);
    EXPECT_EQ(lines.Impl().Segments().size(), 4u);
    try {
        lines.Impl().AddPolyline({});
    } catch (const zyl::vtx_arr::excpts::vtx_excpt &error) {
        EXPECT_STREQ(error.what(), "Bad line definition");
    }
    lines.Impl().Clear();
    EXPECT_TRUE(lines.Impl().Segments().empty());
}

TEST(Lines, StripsChainSegmentsThatShareEnds) {
    const struct {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> segments;
        std::vector<Strip> strips;
    } cases[] = {
        {{{0, 1}, {1, 2}, {2, 3}}, {{0, 1, 2, 3}}},
        {{{0, 1}, {2, 3}, {1, 2}}, {{0, 1, 2, 3}}},
        {{{0, 1}, {1, 2}, {0, 2}}, {{2, 0, 1, 2}}},
        // A vertex where three segments meet ends one strip and starts another.
        {{{0, 1}, {1, 2}, {1, 3}}, {{0, 1, 2}, {1, 3}}},
        {{{0, 0}}, {}},
    };
    for (const auto &c : cases) {
        Lines lines;
        for (const auto &segment : c.segments)
            lines.Impl().AddSegment(segment);
        lines.Impl().BuildStrips();
        auto strips = lines.Impl().Strips();
        for (std::size_t i = 0; i < strips.size() && i < c.strips.size(); ++i)
            if (strips[i].front() != c.strips[i].front())
                std::reverse(strips[i].begin(), strips[i].end());
        EXPECT_EQ(strips, c.strips) << c.segments.size();
        EXPECT_EQ(lines.Impl().Segments().size(), c.segments.size());
    }
}

TEST(Lines, AClosedStripBeginsAndEndsOnOneVertex) {
    Lines lines;
    lines.Impl().AddPolygon({5, 6, 7, 8});
    lines.Impl().BuildStrips();
    ASSERT_EQ(lines.Impl().Strips().size(), 1u);
    const Strip &loop = lines.Impl().Strips()[0];
    EXPECT_EQ(loop.size(), 5u);
    EXPECT_EQ(loop.front(), loop.back());
}

TEST_F(LinesTest, ChunkedPointsGoOutInRunsOf9000) {
    auto array = std::make_shared<zyl::vtx_arr::Array<zyl::vtx_arr::Vtx_1F_3F_3F>>();
    array->Vertices().resize(20010);
    OrderPoints points;
    points.SetArray(array);
    auto &range = points.GetRange();
    range.enabled = true;
    range.first = 5;
    range.last = 20005;
    points.SetChunked(true);
    StartGlCallLog();
    points.Draw(0);
    std::vector<std::string> draws;
    for (const auto &call : GlCallLog())
        if (call.rfind("glDrawArrays", 0) == 0 || call == "glFlush()")
            draws.push_back(call);
    EXPECT_EQ(draws, (std::vector<std::string>{"glFlush()", "glDrawArrays(0,5,9000)", "glFlush()",
                                               "glDrawArrays(0,9005,9000)", "glFlush()",
                                               "glDrawArrays(0,18005,2001)", "glFlush()"}));
    points.SetChunked(false);
    StartGlCallLog();
    points.Draw(0);
    EXPECT_EQ(yvd_test::CountGlCalls("glDrawArrays(0,5,20001)"), 1);
}

} // namespace

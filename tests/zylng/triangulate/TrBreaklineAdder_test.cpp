#include "zylng/triangulate/TrBreaklineAdder.h"

#include "support/KernelLogLines.h"
#include "zylng/triangulate/TriangulateTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <stdexcept>

namespace {

std::shared_ptr<zyl::TrTinGeom> Triangulated(const std::vector<Pt3d> &a_pts) {
    return yvd_test::TriangulatedTin(a_pts).geom;
}

using yvd_test::ExpectValidTin;
using yvd_test::RecordingObserver;

std::string ThrownText(const std::function<void()> &a_call) {
    try {
        a_call();
    } catch (const std::runtime_error &e) {
        return e.what();
    }
    return "";
}

const std::vector<Pt3d> kSevenPoints = {{0, 0},  {10, 0}, {20, 0}, {5, 4},
                                        {15, 4}, {5, -4}, {15, -4}};

std::vector<Pt3d> TwentyTwoPoints() {
    return {{0, -10}, {10, -10}, {20, -10}, {30, -10}, {40, -10}, {5, -5}, {15, -5}, {25, -5},
            {35, -5}, {0, 0},    {10, 0},   {20, 0},   {30, 0},   {5, 5},  {15, 5},  {25, 5},
            {35, 5},  {0, 10},   {10, 10},  {20, 10},  {30, 10},  {40, 10}};
}

} // namespace

TEST(TrBreaklineAdder, OneSwapForcesTheMissingSegmentOfSevenPoints) {
    const auto tin = Triangulated(kSevenPoints);
    ASSERT_EQ((std::vector<int>{0, 5, 3, 3, 5, 1, 1, 6, 4, 6, 1, 5, 2, 4, 6, 1, 4, 3}),
              tin->Triangles());
    const auto adder = zyl::TrBreaklineAdder::New();
    adder->SetTin(tin, -1);
    adder->AddBreakline({0, 5, 6, 1, 2, 4, 3});
    EXPECT_EQ((std::vector<int>{0, 5, 3, 3, 5, 1, 1, 2, 4, 6, 1, 5, 2, 1, 6, 1, 4, 3}),
              tin->Triangles());
    EXPECT_TRUE(tin->VerticesAreAdjacent(1, 2));
    ExpectValidTin(*tin);
}

TEST(TrBreaklineAdder, ThreeSwapsForceTheLinesOfTwentyTwoPoints) {
    const auto tin = Triangulated(TwentyTwoPoints());
    std::vector<int> expected = tin->Triangles();
    const auto adder = zyl::TrBreaklineAdder::New();
    adder->SetTin(tin, -1);
    adder->AddBreakline({0, 1, 2, 3, 4, 8, 16, 21, 20, 19, 18, 17, 9});
    EXPECT_EQ(expected, tin->Triangles());
    adder->AddBreaklines({{10, 5, 13, 14}, {6, 11, 15, 7}});
    const std::map<int, std::vector<int>> changed = {{7, {13, 5, 10}},  {13, {9, 5, 13}},
                                                     {9, {10, 14, 13}}, {12, {14, 18, 13}},
                                                     {15, {15, 11, 7}}, {24, {12, 15, 7}}};
    for (const auto &[t, v] : changed)
        std::copy(v.begin(), v.end(), expected.begin() + 3 * t);
    EXPECT_EQ(expected, tin->Triangles());
    ExpectValidTin(*tin);
}

TEST(TrBreaklineAdder, ReportsOneStepPerSegmentInOneRun) {
    const auto tin = Triangulated(TwentyTwoPoints());
    const auto adder = zyl::TrBreaklineAdder::New();
    auto observer = std::make_shared<RecordingObserver>();
    adder->AttachObserver(observer);
    adder->SetTin(tin, -1);
    adder->AddBreaklines({{10, 5, 13, 14}, {6, 11, 15, 7}});
    EXPECT_EQ((std::vector<std::string>{"Adding Breaklines"}), observer->operations);
    ASSERT_EQ(6u, observer->progress.size());
    for (size_t i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(i / 6.0, observer->progress[i]);
    // A stand-alone line opens a run of its own.
    observer->progress.clear();
    adder->AddBreakline({0, 1, 2});
    EXPECT_EQ(2u, observer->operations.size());
    EXPECT_EQ((std::vector<double>{0.0, 0.5}), observer->progress);
}

TEST(TrBreaklineAdder, RefusesWithoutATinAndLogsTheCheck) {
    const auto adder = zyl::TrBreaklineAdder::New();
    yvd_test::KernelLogLines log;
    EXPECT_EQ("No tin set in TrBreaklineAdder.", ThrownText([&] { adder->AddBreakline({0, 1}); }));
    EXPECT_EQ("No tin set in TrBreaklineAdder.", ThrownText([&] { adder->AddBreaklines({}); }));
    EXPECT_EQ("Tin is null.", ThrownText([&] { adder->SetTin(nullptr, 0.1); }));
    const auto messages = log.Messages();
    ASSERT_EQ(3u, messages.size());
    EXPECT_EQ("ZY_ENSURE_TRUE_T(m_tin, std::runtime_error(\"No tin set in TrBreaklineAdder.\")) "
              "failed",
              messages[0]);
    EXPECT_EQ("ZY_ENSURE_TRUE_T(m_tin, std::runtime_error(\"Tin is null.\")) failed", messages[2]);
}

TEST(TrBreaklineAdder, ASegmentThroughAVoidThrows) {
    // A U-shaped TIN: the segment from 0 to 3 leaves it through the notch.
    auto tin = Triangulated(
        {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {0, 10}, {10, 10}, {20, 10}, {30, 10}, {15, 2}});
    std::set<int> notch;
    for (int t = 0; t < static_cast<int>(tin->TriangleCount()); ++t)
        if (tin->CentroidOfTriangle(t).y > 2.0 && tin->CentroidOfTriangle(t).x > 10 &&
            tin->CentroidOfTriangle(t).x < 20)
            notch.insert(t);
    tin->DeleteTriangles(notch);
    const auto adder = zyl::TrBreaklineAdder::New();
    adder->SetTin(tin, -1);
    yvd_test::KernelLogLines log;
    EXPECT_EQ("Void in breakline", ThrownText([&] { adder->AddBreakline({4, 7}); }));
    EXPECT_EQ((std::vector<std::string>{"ZY_ENSURE_TRUE_T(tri != -1, "
                                        "std::runtime_error(\"Void in breakline\")) failed"}),
              log.Messages());
    ExpectValidTin(*tin);
}

TEST(TrBreaklineAdder, RandomLinesBecomeEdgesOfAValidTin) {
    std::mt19937 random(29);
    std::uniform_real_distribution<double> coord(0.0, 1000.0);
    std::vector<Pt3d> pts;
    for (int i = 0; i < 3000; ++i)
        pts.emplace_back(coord(random), coord(random));
    // Vertical lines of added points, far apart from one another.
    std::vector<std::vector<int>> lines;
    for (int l = 0; l < 8; ++l) {
        std::vector<int> line;
        const double x = 60.0 + l * 120.0 + 0.37;
        for (int k = 0; k < 4; ++k) {
            line.push_back(static_cast<int>(pts.size()));
            pts.emplace_back(x + k * 0.013, 50.0 + k * 300.0 + l * 0.71);
        }
        lines.push_back(line);
    }
    const auto tin = Triangulated(pts);
    const auto adder = zyl::TrBreaklineAdder::New();
    adder->SetTin(tin, -1);
    adder->AddBreaklines(lines);
    for (const auto &line : lines)
        for (size_t i = 1; i < line.size(); ++i)
            EXPECT_TRUE(tin->VerticesAreAdjacent(line[i - 1], line[i]));
    ExpectValidTin(*tin);
}

TEST(TrBreaklineAdder, ASegmentThroughAnotherPointEndsWithAValidTin) {
    std::vector<Pt3d> pts;
    for (int j = 0; j < 9; ++j)
        for (int i = 0; i < 9; ++i)
            pts.emplace_back(i * 10 + (j % 2) * 3, j * 10 + (i % 3));
    // Point 40 lies halfway between points 0 and 80.
    ASSERT_EQ((pts[0] + pts[80]) / 2.0, pts[40]);
    const auto tin = Triangulated(pts);
    const auto adder = zyl::TrBreaklineAdder::New();
    adder->SetTin(tin, 0.0);
    adder->AddBreakline({0, 80});
    ExpectValidTin(*tin);
}

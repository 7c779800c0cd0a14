#include "source/terrain/grid2d/fdCellContours.h"

#include "shared/contours/cnContourList.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/general/gnEscapePressed.h"
#include "source/display/dp2DGridDisplayAttributes.h"

#include "GridFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Lines at the given levels with the contour tolerance of their span; the
// options, style and Escape test are put back afterwards.
struct ContourLevels {
    explicit ContourLevels(const std::vector<double> &levels) {
        cnContourOptions &options = *cnGetCurrentContourOptions();
        options.intervaltype = 2;
        options.values = levels;
    }
    ~ContourLevels() {
        *cnGetCurrentContourOptions() = saved;
        cnContourTolerance = tolerance;
        g_2Dgridblockstyle = style;
        gnEscapeKeyHook = escape;
    }
    cnContourOptions saved = *cnGetCurrentContourOptions();
    double tolerance = cnContourTolerance;
    int style = g_2Dgridblockstyle;
    std::function<bool()> escape = gnEscapeKeyHook;
};

std::vector<ContourListRec::Segment> Segments(const ContourListRec &list, std::size_t level) {
    const auto &loops = list.values.at(level).looplist;
    return loops.empty() ? std::vector<ContourListRec::Segment>{} : loops.front().segments;
}

// 5 x 5 cells of 2 by 1 whose values are the x of their centres, so the
// lattice inside is the plane value = x.
std::vector<float> XRamp() {
    std::vector<float> values;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            values.push_back(static_cast<float>(2 * col + 1));
    return values;
}

TEST(fdCellContours, ALevelCrossesTheCellAlongItsLineOfEqualValue) {
    ContourLevels levels({4.5});
    cnContourTolerance = 1e-9;
    yvd_test::BoundGridFrame bound(5, 5, XRamp());
    fdgridframe &frame = bound.frame;
    ASSERT_TRUE(cnCreateContourList(frame.contourList));
    // The middle cell spans x 4 to 6.
    fdTraceCellContours(&frame, 5, 5);
    const auto segments = Segments(*frame.contourList, 0);
    ASSERT_FALSE(segments.empty());
    double length = 0;
    for (const auto &segment : segments) {
        EXPECT_NEAR(segment.pt1.x, 4.5, 1e-6);
        EXPECT_NEAR(segment.pt2.x, 4.5, 1e-6);
        // On the smoothed surface, whose z is the value here.
        EXPECT_NEAR(segment.pt1.z, 4.5, 1e-6);
        length += std::hypot(segment.pt2.x - segment.pt1.x, segment.pt2.y - segment.pt1.y);
    }
    // Across the whole cell height.
    EXPECT_NEAR(length, 1.0, 1e-9);

    // Blocked, the line lies at the centre's elevation; a level outside
    // the cell adds nothing.
    g_2Dgridblockstyle = 1;
    ASSERT_TRUE(cnCreateContourList(frame.contourList));
    fdTraceCellContours(&frame, 5, 5);
    for (const auto &segment : Segments(*frame.contourList, 0))
        EXPECT_EQ(segment.pt1.z, 5.0);
    ASSERT_TRUE(cnCreateContourList(frame.contourList));
    fdTraceCellContours(&frame, 5, 1);
    EXPECT_TRUE(Segments(*frame.contourList, 0).empty());
}

TEST(fdCellContours, EscapeStopsTheGridAfterTheRowItIsIn) {
    ContourLevels levels({1.5, 4.5});
    cnContourTolerance = 1e-9;
    yvd_test::BoundGridFrame bound(5, 5, XRamp());
    fdgridframe &frame = bound.frame;
    ASSERT_TRUE(cnCreateContourList(frame.contourList));
    bool abort = true;
    fdTraceGridContours(&frame, abort);
    EXPECT_FALSE(abort);
    const std::size_t whole = Segments(*frame.contourList, 1).size();

    ASSERT_TRUE(cnCreateContourList(frame.contourList));
    gnEscapeKeyHook = [] { return true; };
    fdTraceGridContours(&frame, abort);
    EXPECT_TRUE(abort);
    EXPECT_EQ(Segments(*frame.contourList, 1).size() * 5, whole);
    // Without a contour list nothing is traced.
    frame.contourList.reset();
    fdTraceCellContours(&frame, 5, 5);
}

TEST(fdCellContours, ALargeGridTracedInBandsMatchesOneCellAfterAnother) {
    ContourLevels levels({-0.5, 0.0, 0.7});
    cnContourTolerance = 1e-9;
    // Enough cells for the rows to be shared among threads; some inactive.
    const int side = 520;
    std::vector<float> values;
    std::vector<unsigned char> flags;
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col) {
            values.push_back(static_cast<float>(std::sin(col / 9.0) * std::cos(row / 7.0)));
            flags.push_back((row * 7 + col) % 31 == 0 ? 0 : 1);
        }
    yvd_test::BoundGridFrame bound(side, side, values, flags);
    fdgridframe &frame = bound.frame;
    for (std::size_t k = 0; k < flags.size(); ++k)
        bound.grid->cells[k]->active = flags[k] != 0;
    ASSERT_TRUE(cnCreateContourList(frame.contourList));
    bool abort = true;
    fdTraceGridContours(&frame, abort);
    ASSERT_FALSE(abort);
    const ContourListRec banded = *frame.contourList;

    ASSERT_TRUE(cnCreateContourList(frame.contourList));
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col)
            if (flags[static_cast<std::size_t>(row * side + col)])
                fdTraceCellContours(&frame, 2 * row + 1, 2 * col + 1);
    for (std::size_t level = 0; level < 3; ++level) {
        const auto expected = Segments(*frame.contourList, level);
        const auto traced = Segments(banded, level);
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(traced.size(), expected.size()) << level;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            ASSERT_EQ(traced[k].pt1, expected[k].pt1) << level << " " << k;
            ASSERT_EQ(traced[k].pt2, expected[k].pt2) << level << " " << k;
        }
    }
}

} // namespace

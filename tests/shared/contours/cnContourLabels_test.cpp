#include "shared/contours/cnContourLabels.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/view/vwViewTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(ContourLabelSnap, AValueTakesTheNearerLevelAndATieGoesUp) {
    const std::vector<double> levels = {0, 10, 20};
    struct Case {
        double value;
        double tin;
        double grid;
    };
    const Case cases[] = {
        {5, 10, 10}, // exactly midway: the upper level
        {4.9, 0, 0},       {5.1, 10, 10},
        {25, 20, 20}, // above the last level
        {-3, 0, 0},   // below the first
        {10, 10, 10},      {0, 0, 0},
        {5 - 4e-7, 0, 10}, // within the grid's tolerance of midway: the grid goes up
        {5 - 5e-6, 0, 0},  {5e-7, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(cnSnapToLevel(levels, c.value), c.tin) << c.value;
        EXPECT_EQ(cnSnapToGridLevel(levels, c.value), c.grid) << c.value;
    }
    EXPECT_EQ(cnSnapToLevel({}, 3.5), 3.5);
}

TEST(ContourLabelList, ALabelAtATakenPlaceIsNotAddedAndNewLabelsComeFirst) {
    cnContourLabelList labels;
    EXPECT_TRUE(cnAddLabelUnlessDuplicate({{1, 2, 0}, 0, 5}, labels));
    EXPECT_TRUE(cnAddLabelUnlessDuplicate({{3, 2, 0}, 0, 6}, labels));
    EXPECT_FALSE(cnAddLabelUnlessDuplicate({{1, 2, 9}, 30, 7}, labels));
    ASSERT_EQ(labels.labels.size(), 2u);
    EXPECT_EQ(labels.labels[0].value, 6);
    EXPECT_EQ(labels.labels[1].value, 5);
}

// Automatic labels along loops in a plan view of one unit a pixel, so the
// 15-pixel floor of the spacing is 15 units.
class AutoLabels : public ::testing::Test {
  protected:
    AutoLabels() : options(*cnGetCurrentContourOptions()), saved(options) {
        options.contourlabelopts.LBSpacing = 30;
    }
    ~AutoLabels() override {
        options = saved;
        vwCurrentView() = vwViewTransform();
    }

    // A square loop of side 25 (length 100) at z 7, walked counter-clockwise
    // from the origin.
    static ContourListRec::Value Square(bool closed) {
        ContourListRec::Loop loop;
        loop.points = {{0, 0, 7}, {25, 0, 7}, {25, 25, 7}, {0, 25, 7}, {0, 0, 7}};
        loop.closed = closed;
        return {7, {loop}};
    }
    // The distance along the square's edges from the origin to a point.
    static double ArcLength(const Pt3d &p) {
        if (p.y < 1e-9)
            return p.x;
        if (std::fabs(p.x - 25) < 1e-9)
            return 25 + p.y;
        if (std::fabs(p.y - 25) < 1e-9)
            return 75 - p.x;
        return 100 - p.y;
    }
    std::vector<double> ArcLengths(const cnContourLabelList &labels) const {
        std::vector<double> lengths;
        for (auto label = labels.labels.rbegin(); label != labels.labels.rend(); ++label)
            lengths.push_back(ArcLength(label->position));
        return lengths;
    }

    cnContourOptions &options;
    const cnContourOptions saved;
};

TEST_F(AutoLabels, AClosedLoopSpreadsItsLabelsEvenlyAndAnOpenOneCentresThem) {
    for (const bool closed : {true, false}) {
        ContourListRec::Value level = Square(closed);
        cnContourLabelList labels;
        cnAutoPlaceLabels(level, labels);
        const std::vector<double> expected = closed ? std::vector<double>{12.5, 37.5, 62.5, 87.5}
                                                    : std::vector<double>{5, 35, 65, 95};
        const std::vector<double> lengths = ArcLengths(labels);
        ASSERT_EQ(lengths.size(), expected.size()) << closed;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(lengths[i], expected[i], 1e-9) << closed;
        EXPECT_EQ(level.looplist[0].length, 100);
        for (const cnContourLabel &label : labels.labels) {
            EXPECT_EQ(label.value, 7);
            EXPECT_EQ(label.position.z, 7);
        }
    }
}

TEST_F(AutoLabels, TextsTurnAlongTheirContourAndNeverReadUpsideDown) {
    ContourListRec::Value level = Square(true);
    cnContourLabelList labels;
    cnAutoPlaceLabels(level, labels);
    // Walked along +x, +y, -x, -y: the step back points along 180, 270, 0
    // and 90 degrees; only the first reads upside down and turns to 0.
    std::vector<double> angles;
    for (auto label = labels.labels.rbegin(); label != labels.labels.rend(); ++label)
        angles.push_back(label->angle);
    EXPECT_EQ(angles, (std::vector<double>{0, 270, 0, 90}));
}

TEST_F(AutoLabels, DrawingAgainAddsNoLabelAtATakenPlace) {
    ContourListRec::Value level = Square(true);
    cnContourLabelList labels;
    cnAutoPlaceLabels(level, labels);
    cnAutoPlaceLabels(level, labels);
    EXPECT_EQ(labels.labels.size(), 4u);
}

TEST_F(AutoLabels, TheSpacingIsNeverBelowFifteenPixels) {
    options.contourlabelopts.LBSpacing = 1;
    vwCurrentView().scaleX = vwCurrentView().scaleY = 0.5; // 15 pixels are 30 units
    ContourListRec::Value level = Square(false);
    cnContourLabelList labels;
    cnAutoPlaceLabels(level, labels);
    EXPECT_EQ(labels.labels.size(), 4u);
}

TEST_F(AutoLabels, NoLabelsWithoutAPositiveFiniteSpacingOrOnAShortLoop) {
    struct Case {
        double spacing;
        double scale;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // A spacing of 0 or less in a view where 15 pixels are no length, or in
    // a view of no scale, where they are no number; a spacing that is no
    // number.
    const Case cases[] = {{0, inf}, {-5, inf}, {0, 0}, {std::nan(""), 1}};
    for (const Case &c : cases) {
        options.contourlabelopts.LBSpacing = c.spacing;
        vwCurrentView().scaleX = vwCurrentView().scaleY = c.scale;
        ContourListRec::Value level = Square(true);
        cnContourLabelList labels;
        cnAutoPlaceLabels(level, labels);
        EXPECT_TRUE(labels.labels.empty()) << c.spacing << " " << c.scale;
    }
    vwCurrentView() = vwViewTransform();
    options.contourlabelopts.LBSpacing = 30;
    ContourListRec::Value single{1, {ContourListRec::Loop{}}};
    single.looplist[0].points = {{0, 0, 1}};
    cnContourLabelList labels;
    cnAutoPlaceLabels(single, labels);
    EXPECT_TRUE(labels.labels.empty());
}

} // namespace

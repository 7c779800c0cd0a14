#include "shared/contours/gl/cnContourDrawing.h"

#include "shared/contours/ContourListRec.h"
#include "shared/contours/cnContourIntervals.h"
#include "shared/contours/cnContourLabels.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/general/gnEscapePressed.h"
#include "source/terrain/tin/tinrecord.h"
#include "support/GlCanvasTest.h"
#include "support/TinFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drawing with the record's levels current; every level is labelled, so the
// label placement sees the state each level is drawn with.
class ContourDrawing : public yvd_test::GlCanvasTest {
  protected:
    ContourDrawing() : options(*cnGetCurrentContourOptions()), saved(options) {
        options.intervaltype = 2;
        options.ramptype = 0;
        options.linethickness = 1;
        options.contourlabelopts.labelatt.on = true;
        options.contourlabelopts.LBEvery = 1;
        cnAutoPlaceLabelsHook() = [this](const ContourListRec::Value &value,
                                         cnContourLabelList &labels) {
            GLfloat width = 0;
            glGetFloatv(GL_LINE_WIDTH, &width);
            drawn.push_back({value.level, int(width), cnBoldContour});
            labels.labels.push_back({{0, 0, value.level}, 0, value.level});
        };
    }
    ~ContourDrawing() override {
        cnAutoPlaceLabelsHook() = nullptr;
        gnEscapeKeyHook = nullptr;
        options = saved;
        yvd_test::ClearTin(tin);
    }

    struct Level {
        double level;
        int width;
        bool bold;
    };

    cnContourOptions &options;
    const cnContourOptions saved;
    std::vector<Level> drawn;
    tinrecord tin;
};

} // namespace

TEST_F(ContourDrawing, EveryNthLevelIsBoldAndTwoWider) {
    ContourListRec list;
    for (int i = 0; i < 11; ++i)
        list.values.push_back({double(i), {}});
    options.bold = true;
    options.boldevery = 5;
    options.boldstart = 1;
    cnContourLabelList labels;
    ASSERT_TRUE(cnDrawContourList(list, labels));
    ASSERT_EQ(drawn.size(), 11u);
    std::vector<int> bold;
    for (const Level &level : drawn) {
        EXPECT_EQ(level.width, level.bold ? 3 : 1) << level.level;
        if (level.bold)
            bold.push_back(int(level.level));
    }
    EXPECT_EQ(bold, std::vector<int>({0, 5, 10}));
    EXPECT_EQ(labels.labels.size(), 11u);

    drawn.clear();
    options.bold = false;
    ASSERT_TRUE(cnDrawContourList(list, labels));
    for (const Level &level : drawn)
        EXPECT_FALSE(level.bold);
}

TEST_F(ContourDrawing, ATinIsContouredOnceAndDrawnFromItsList) {
    yvd_test::AddTinLattice(tin, 4, [](int i, int) { return double(i); });
    options.values = {0.5, 1.5};
    bool abort = true;
    cnContourAndDrawTin(tin, abort);
    EXPECT_FALSE(abort);
    ASSERT_NE(tin.contours, nullptr);
    const ContourListRec *built = tin.contours.get();
    EXPECT_FALSE(tin.contours->values[0].looplist.empty());
    EXPECT_TRUE(tin.contourLabelsValid);
    cnContourAndDrawTin(tin, abort);
    EXPECT_EQ(tin.contours.get(), built);
    EXPECT_EQ(drawn.size(), 4u);

    // Escape while drawing keeps the list but not the labels' validity.
    gnEscapeKeyHook = [] { return true; };
    cnContourAndDrawTin(tin, abort);
    EXPECT_TRUE(abort);
    EXPECT_EQ(tin.contours.get(), built);
    EXPECT_FALSE(tin.contourLabelsValid);

    // Escape while building leaves no list.
    tnFreeTinContours(&tin);
    cnContourAndDrawTin(tin, abort);
    EXPECT_TRUE(abort);
    EXPECT_EQ(tin.contours, nullptr);
    EXPECT_EQ(tin.contourLabels, nullptr);
}

TEST_F(ContourDrawing, EqualFirstAndLastLevelsDrawNothingUnlessOneIsAsked) {
    yvd_test::AddTinLattice(tin, 3, [](int i, int) { return double(i); });
    options.values = {1};
    options.numinterval = 20;
    bool abort = false;
    cnContourAndDrawTin(tin, abort);
    EXPECT_TRUE(drawn.empty());
    ASSERT_NE(tin.contours, nullptr) << "the list stays cached";
    options.numinterval = 1;
    tnFreeTinContours(&tin);
    cnContourAndDrawTin(tin, abort);
    EXPECT_EQ(drawn.size(), 1u);
}

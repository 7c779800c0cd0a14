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

#include <set>
#include <string>
#include <vector>

namespace {

// Drawing with the record's levels current and every level labelled. The
// GL call log tells each drawn level's line width: the last width set
// before the level's lines begin.
class ContourDrawing : public yvd_test::GlCanvasTest {
  protected:
    ContourDrawing() : options(*cnGetCurrentContourOptions()), saved(options) {
        options.intervaltype = 2;
        options.ramptype = 0;
        options.linethickness = 1;
        options.contourlabelopts.labelatt.on = true;
        options.contourlabelopts.LBEvery = 1;
        yvd_test::StartGlCallLog();
    }
    ~ContourDrawing() override {
        yvd_test::StopGlCallLog();
        gnEscapeKeyHook = nullptr;
        options = saved;
        yvd_test::ClearTin(tin);
    }

    // The widths of the levels drawn since the log started: a width set
    // and then lines begun.
    static std::vector<int> DrawnWidths() {
        std::vector<int> widths;
        int width = 0;
        bool pending = false;
        for (const std::string &call : yvd_test::GlCallLog()) {
            if (call.rfind("glLineWidth(", 0) == 0) {
                width = std::stoi(call.substr(12));
                pending = true;
            } else if (pending && call.rfind("glBegin(", 0) == 0) {
                widths.push_back(width);
                pending = false;
            }
        }
        return widths;
    }

    cnContourOptions &options;
    const cnContourOptions saved;
    tinrecord tin;
};

} // namespace

TEST_F(ContourDrawing, EveryNthLevelIsBoldAndTwoWiderAndEveryLevelIsLabelled) {
    // One open line per level, 100 units long: labels along each.
    ContourListRec list;
    list.sorted = true;
    for (int i = 0; i < 11; ++i) {
        ContourListRec::Loop line;
        line.points = {{0, 10.0 * i, double(i)}, {100, 10.0 * i, double(i)}};
        list.values.push_back({double(i), {line}});
    }
    options.bold = true;
    options.boldevery = 5;
    options.boldstart = 1;
    cnContourLabelList labels;
    ASSERT_TRUE(cnDrawContourList(list, labels));
    EXPECT_EQ(DrawnWidths(), (std::vector<int>{3, 1, 1, 1, 1, 3, 1, 1, 1, 1, 3}));
    std::set<double> labelled;
    for (const cnContourLabel &label : labels.labels)
        labelled.insert(label.value);
    EXPECT_EQ(labelled.size(), 11u);

    yvd_test::StartGlCallLog();
    options.bold = false;
    options.contourlabelopts.LBEvery = 2;
    options.contourlabelopts.LBStart = 1;
    cnContourLabelList everySecond;
    ASSERT_TRUE(cnDrawContourList(list, everySecond));
    EXPECT_EQ(DrawnWidths(), std::vector<int>(11, 1));
    labelled.clear();
    for (const cnContourLabel &label : everySecond.labels)
        labelled.insert(label.value);
    EXPECT_EQ(labelled, (std::set<double>{0, 2, 4, 6, 8, 10}));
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
    yvd_test::StartGlCallLog();
    cnContourAndDrawTin(tin, abort);
    EXPECT_EQ(tin.contours.get(), built);
    EXPECT_EQ(DrawnWidths().size(), 2u);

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
    EXPECT_TRUE(DrawnWidths().empty());
    ASSERT_NE(tin.contours, nullptr) << "the list stays cached";
    options.numinterval = 1;
    tnFreeTinContours(&tin);
    cnContourAndDrawTin(tin, abort);
    EXPECT_EQ(DrawnWidths().size(), 1u);
}

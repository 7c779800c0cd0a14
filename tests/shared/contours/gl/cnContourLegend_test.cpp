#include "shared/contours/gl/cnContourLegend.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/general/gen_messages.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/display/dpLegendStacking.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kBarCanvasWidth = 300;
constexpr int kBarCanvasHeight = 200;
constexpr std::array<int, 3> kLegendRed{255, 0, 0};
constexpr std::array<int, 3> kLegendYellow{255, 255, 0};

// A four-band fill record whose visible legend sits in the top left corner:
// 100 pixels for five band heights of 20.
class ContourLegendDrawing : public yvd_test::GlCanvasTest {
  protected:
    ContourLegendDrawing() : GlCanvasTest(kBarCanvasWidth, kBarCanvasHeight) {
        record.contourmethod = 1;
        record.ramptype = 2;
        record.intervaltype = 2;
        record.numinterval = 4;
        record.values = {0, 25, 50, 75, 100};
        record.colors = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
        record.name = "Depth";
        record.legend.visible = true;
        record.legend.itemspacing = 100;
        record.legend.width = 20;
        gnGetMessageHooks().showMessage = [this](int kind, const std::string &text) {
            messages.push_back({kind, text});
        };
        dpResetLegendStacking();
    }
    ~ContourLegendDrawing() override {
        gnGetMessageHooks().showMessage = nullptr;
        cnSetCurrentContourOptions(nullptr);
        dpResetLegendStacking();
    }

    // The top of the bar: half the title's text block and the margin down.
    int BarTop() {
        grSetFont(record.legend.font, nullptr);
        float height = 0;
        float descent = 0;
        grGetTextExtent(record.name, nullptr, &height, &descent, false);
        return int(2 * (height + descent)) / 2 + 15;
    }
    static std::array<int, 3> Pixel(int x, int yFromTop) {
        const auto p = yvd_test::GlPixel(x, kBarCanvasHeight - 1 - yFromTop);
        return {p[0], p[1], p[2]};
    }

    struct Message {
        int kind;
        std::string text;
    };
    cnContourOptions record;
    std::vector<Message> messages;
};

TEST_F(ContourLegendDrawing, TheBarRisesFromItsBottomInTheBandColoursAtItsCorner) {
    const int top = BarTop();
    yvd_test::StartInkPicture();
    cnDrawContourLegend(&record, 8, "Depth");
    glFinish();
    EXPECT_TRUE(messages.empty());
    const int bottom = top + 100;
    // The first level's half band at the bottom, the band above it up to
    // the second level, then the last band and the closing half band.
    EXPECT_EQ(Pixel(20, bottom - 5), kLegendRed);
    EXPECT_EQ(Pixel(20, bottom - 20), kLegendRed);
    EXPECT_EQ(Pixel(20, top + 5), kLegendYellow);
    EXPECT_EQ(Pixel(20, top + 15), kLegendYellow);
    // Nothing left of the corner's margin or above the bar.
    EXPECT_NE(Pixel(5, bottom - 5), kLegendRed);
    EXPECT_NE(Pixel(20, top - 3), kLegendYellow);
    // The next legend in the corner starts 30 pixels and the bar lower.
    EXPECT_EQ(dpLegendStacking()[0], 130);
    EXPECT_EQ(cnGetCurrentContourOptions(), cnGetGeneralContourOptions())
        << "the previous record is current again";
}

TEST_F(ContourLegendDrawing, OneColourNoIntervalsOrAHiddenLegendDrawNothing) {
    struct Case {
        int ramptype;
        int numinterval;
        bool visible;
    };
    for (const Case &c : {Case{0, 4, true}, Case{2, 0, true}, Case{2, 4, false}}) {
        record.ramptype = c.ramptype;
        record.numinterval = c.numinterval;
        record.legend.visible = c.visible;
        cnSetCurrentContourOptions(nullptr);
        cnDrawContourLegend(&record, 8, "Depth");
        EXPECT_EQ(dpLegendStacking()[0], 0) << c.ramptype << c.numinterval;
        EXPECT_EQ(cnGetCurrentContourOptions(), &record) << "the record stays current";
    }
    // Drawn directly, a negative interval count draws nothing either.
    record.ramptype = 2;
    record.legend.visible = true;
    record.numinterval = -1;
    record.legend.DrawWithTitle("Depth");
    EXPECT_EQ(dpLegendStacking()[0], 0);
}

TEST_F(ContourLegendDrawing, TooSmallAWindowOrBandIsToldAndNothingDrawn) {
    record.legend.width = kBarCanvasWidth + 1;
    cnDrawContourLegend(&record, 8, "Depth");
    record.legend.width = 20;
    record.legend.itemspacing = 4; // under one pixel a band
    cnDrawContourLegend(&record, 8, "Depth");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, gnMessageInformation);
    EXPECT_EQ(messages[0].text,
              "The contour legend will not fit on the screen. Decrease its size.");
    EXPECT_EQ(messages[1].kind, gnMessageWarning);
    EXPECT_EQ(messages[1].text,
              "Specified legend box too small for the number of contour intervals.");
    EXPECT_EQ(dpLegendStacking()[0], 0);
}

TEST_F(ContourLegendDrawing, LineLegendsDrawThinBoxes) {
    record.contourmethod = 0;
    record.linethickness = 2;
    record.colors.push_back({0, 255, 255});
    const int top = BarTop();
    yvd_test::StartInkPicture();
    cnDrawContourLegend(&record, 8, "Depth");
    glFinish();
    const int bottom = top + 100;
    // The first level's box is its line's width high, not half a band.
    EXPECT_EQ(Pixel(20, bottom - 9), kLegendRed);
    EXPECT_NE(Pixel(20, bottom - 2), kLegendRed);
}

TEST_F(ContourLegendDrawing, AnUnsetTitleShowsTheRecordsName) {
    // In the top right corner the title, when wider than the bar and its
    // numbers, keeps the bar off the edge: the record's long name does.
    record.name = "Flood depth over the whole valley floor";
    record.legend.location = ELegend::TopRight;
    record.legend.font.kind = zyl::Font::CUSTOM;
    std::strcpy(record.legend.font.description.lfFaceName, "Arial");
    record.legend.font.description.lfHeight = -12;
    record.legend.font.description.lfWeight = 400;
    cnSetCurrentContourOptions(&record);
    const int top = BarTop();
    float nameWidth = 0;
    float numberWidth = 0;
    grGetTextExtent(record.name, &nameWidth, nullptr, nullptr, false);
    grGetTextExtent("100.000000", &numberWidth, nullptr, nullptr, false);
    ASSERT_GT(nameWidth, numberWidth + 20) << "the name must be the widest text";
    const int left = kBarCanvasWidth - int(nameWidth) - 10;
    yvd_test::StartInkPicture();
    record.legend.Draw();
    glFinish();
    EXPECT_EQ(Pixel(left + 3, top + 100 - 5), kLegendRed);
    EXPECT_NE(Pixel(left - 3, top + 100 - 5), kLegendRed);
}

} // namespace

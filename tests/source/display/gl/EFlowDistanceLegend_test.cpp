#include "source/display/gl/EFlowDistanceLegend.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/general/gen_messages.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/display/dpLegendStacking.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int kFlowCanvasWidth = 300;
constexpr int kFlowCanvasHeight = 260;

// Without drainage data the largest flow distance is 1: five line levels
// make five bands of 0.2, 40 pixels each in a bar of 200.
class FlowDistanceLegendTest : public yvd_test::GlCanvasTest {
  protected:
    FlowDistanceLegendTest()
        : GlCanvasTest(kFlowCanvasWidth, kFlowCanvasHeight), options(*cnGetCurrentContourOptions()),
          saved(options) {
        options.contourmethod = 0;
        options.values = {0, 1, 2, 3, 4};
        options.colors = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255}};
        legend.location = ELegend::TopLeft;
        gnGetMessageHooks().showMessage = [this](int, const std::string &text) {
            messages.push_back(text);
        };
        dpResetLegendStacking();
    }
    ~FlowDistanceLegendTest() override {
        gnGetMessageHooks().showMessage = nullptr;
        options = saved;
        dpResetLegendStacking();
    }

    int BarTop() {
        grSetFont(legend.font, nullptr);
        float height = 0;
        float descent = 0;
        grGetTextExtent(legend.title, nullptr, &height, &descent, false);
        return int(2 * (height + descent)) / 2 + 15;
    }
    static std::array<int, 3> Pixel(int x, int yFromTop) {
        const auto p = yvd_test::GlPixel(x, kFlowCanvasHeight - 1 - yFromTop);
        return {p[0], p[1], p[2]};
    }

    cnContourOptions &options;
    const cnContourOptions saved;
    EFlowDistanceLegend legend;
    std::vector<std::string> messages;
};

TEST_F(FlowDistanceLegendTest, HalfABandForZeroThenABandPerStepInTheRecordsColours) {
    EXPECT_EQ(legend.title, "Flow Distances");
    EXPECT_EQ(legend.itemspacing, 200);
    const int bottom = BarTop() + 200;
    yvd_test::StartInkPicture();
    legend.Draw();
    glFinish();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Pixel(20, bottom - 10), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(Pixel(20, bottom - 40), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(Pixel(20, bottom - 80), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(dpLegendStacking()[0], 230);
    EXPECT_TRUE(legend.outline);
    EXPECT_EQ(dpGetFlowDistanceLegend(), dpGetFlowDistanceLegend());
}

TEST_F(FlowDistanceLegendTest, ThinBandsLoseTheirOutlineAndTooSmallAWindowIsTold) {
    legend.itemspacing = 10;
    legend.Draw();
    EXPECT_FALSE(legend.outline);
    legend.itemspacing = kFlowCanvasHeight + 1;
    legend.Draw();
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "The legend cannot be displayed because the graphics window is too small."}));
}

} // namespace

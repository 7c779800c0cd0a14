#include "shared/contours/gl/cnContourLabelDrawing.h"

#include "shared/contours/cnContourLabels.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/contours/cnFormatContourValue.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/graphics/gl/grColorRamp.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/view/vwViewTransform.h"
#include "support/GlCanvasTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ContourLabelDrawing : public yvd_test::GlCanvasTest {
  protected:
    ContourLabelDrawing() : options(*cnGetCurrentContourOptions()), saved(options) {
        options.values = {0, 5, 10};
        options.colors = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
        options.contourmethod = 0;
        gnGetMessageHooks().beep = [this] { ++beeps; };
        grSetFont(*options.contourlabelopts.labelatt.m_font, nullptr);
    }
    ~ContourLabelDrawing() override {
        gnGetMessageHooks().beep = nullptr;
        gnEscapeKeyHook = nullptr;
        options = saved;
    }

    struct TextSize {
        float width = 0;
        float height = 0;
        float descent = 0;
    };
    static TextSize Measure(const std::string &text) {
        TextSize size;
        grGetTextExtent(text, &size.width, &size.height, &size.descent, false);
        return size;
    }
    static Pt3d ScreenPoint(const cnContourLabel &label) {
        double x = 0;
        double y = 0;
        vwWorldToScreen(label.position, x, y);
        return Pt3d(x, y, 0);
    }
    static zyl::Color4 PenColour() {
        zyl::Color4 colour;
        grGetColorRGB(colour);
        return colour;
    }

    cnContourOptions &options;
    const cnContourOptions saved;
    int beeps = 0;
};

TEST_F(ContourLabelDrawing, TheTextIsCentredAcrossItsPointAndLiftedHalfALine) {
    const std::string text = "12.50";
    const TextSize size = Measure(text);
    ASSERT_GT(size.width, 0);
    const int width = int(size.width);
    const int line = int(size.height) + int(size.descent);
    const int lift = int(size.descent) + (line + 1) / 2;
    const Pt3d origin = cnLabelTextOrigin(Pt3d(100, 80, 0), text, 1, 0);
    EXPECT_EQ(origin.x, 100 - width / 2);
    EXPECT_EQ(origin.y, 80 - lift);
    // Two lines lift it one line more.
    EXPECT_EQ(cnLabelTextOrigin(Pt3d(100, 80, 0), text, 2, 0).y, 80 - lift - line);
    // Turned a quarter: the lift runs along -x and the centring along +y.
    const Pt3d turned = cnLabelTextOrigin(Pt3d(100, 80, 0), text, 1, 90);
    EXPECT_EQ(turned.x, 100 - lift);
    EXPECT_EQ(turned.y, 80 + width / 2);

    const auto box = cnLabelTextBox(origin, text, 0);
    EXPECT_EQ(box[0].x, origin.x);
    EXPECT_EQ(box[1].x, origin.x + width + 2);
    EXPECT_EQ(box[2].y, origin.y - int(size.height));
    EXPECT_EQ(box[3].x, origin.x);
    const auto up = cnLabelTextBox(origin, text, 90);
    EXPECT_NEAR(up[1].y, origin.y - (width + 2), 1e-9);
    EXPECT_NEAR(up[3].x, origin.x - int(size.height), 1e-9);
}

TEST_F(ContourLabelDrawing, HorizontalLabelsLoseTheirAngleAndParallelOnesKeepIt) {
    cnContourLabel label{{50, 50, 0}, 35, 5};
    options.contourlabelopts.LBParallel = 1;
    cnDrawLabel(label, zyl::Color4{0, 0, 0, 255});
    EXPECT_EQ(label.angle, 35);
    options.contourlabelopts.LBParallel = 0;
    cnDrawLabel(label, zyl::Color4{0, 0, 0, 255});
    EXPECT_EQ(label.angle, 0);
}

TEST_F(ContourLabelDrawing, DeletingFindsTheUnrotatedTextBoxUnderTheClick) {
    cnContourLabelList labels;
    labels.labels.push_back({{60, 60, 0}, 90, 5});
    labels.labels.push_back({{200, 100, 0}, 0, 10});
    const Pt3d point = ScreenPoint(labels.labels[0]);
    const std::string text = cnFormatContourValue(5);
    const Pt3d origin = cnLabelTextOrigin(point, text, 0, 0);
    const TextSize size = Measure(text);
    // Inside the unrotated box, right of the point: outside the text as the
    // label turned by 90 degrees is drawn.
    const int x = int(origin.x + size.width - 1);
    const int y = int(origin.y - 1);

    bool deleted = false;
    cnDeleteContourLabel(x, int(origin.y + 40), labels, &deleted);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(beeps, 1);
    cnDeleteContourLabel(x, y, labels, &deleted);
    EXPECT_TRUE(deleted);
    ASSERT_EQ(labels.labels.size(), 1u);
    EXPECT_EQ(labels.labels[0].value, 10);

    labels.labels.clear();
    cnDeleteContourLabel(x, y, labels, nullptr);
    EXPECT_EQ(beeps, 2);
}

TEST_F(ContourLabelDrawing, ColoursComeFromTheFontTheLinesOrTheLevelShown) {
    options.contourlabelopts.labelatt.color = zyl::Color4{9, 8, 7, 0};
    options.contoursatt.color = zyl::Color4{1, 2, 3, 0};
    cnContourLabelList labels;
    labels.labels.push_back({{20, 20, 0}, 0, 5});
    bool abort = true;
    const auto drawnColour = [&](int defaultColour, int method) {
        options.contourlabelopts.LBDefaultCLR = defaultColour;
        options.contourmethod = method;
        cnDrawLabels(labels, abort);
        return PenColour();
    };
    EXPECT_EQ(drawnColour(1, 0), (zyl::Color4{9, 8, 7, 0}));
    EXPECT_FALSE(abort);
    EXPECT_EQ(drawnColour(0, 2), (zyl::Color4{1, 2, 3, 0}));
    EXPECT_EQ(drawnColour(0, 0), (zyl::Color4{0, 255, 0, 0}));

    // A label of no level after one of a level keeps that level's colour.
    labels.labels.push_back({{40, 20, 0}, 0, 7});
    EXPECT_EQ(drawnColour(0, 0), (zyl::Color4{0, 255, 0, 0}));
    // Alone it takes the ramp's colour at its place in the levels' range.
    labels.labels.erase(labels.labels.begin());
    zyl::Color4 ramp;
    grRampColor(0.7, &ramp);
    ramp.f = 0;
    EXPECT_EQ(drawnColour(0, 0), ramp);
}

TEST_F(ContourLabelDrawing, EscapeStopsTheLabelsAndTellsTheCaller) {
    cnContourLabelList labels;
    labels.labels.push_back({{20, 20, 0}, 30, 5});
    labels.labels.push_back({{40, 20, 0}, 30, 10});
    options.contourlabelopts.LBParallel = 0;
    gnEscapeKeyHook = [] { return true; };
    bool abort = false;
    cnDrawLabels(labels, abort);
    EXPECT_TRUE(abort);
    EXPECT_EQ(labels.labels[0].angle, 0);
    EXPECT_EQ(labels.labels[1].angle, 30) << "the second label is not drawn";
}

} // namespace

#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/display/gl/dpScatterDrawing.h"
#include "source/scatter/scatterrec.h"
#include "support/PlanCanvasTest.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One point at (50, 50) with id 12 and value 1234.5678; labels in a 20
// pixel font.
class ScatterDrawingTest : public yvd_test::PlanCanvasTest {
  protected:
    ScatterDrawingTest() {
        point.x = point.y = 50;
        point.id = 12;
        point.activeValue = 1234.5678;
        text.type = zyl::TEXT_ATT;
        text.color = zyl::Color4{255, 255, 255, 0};
        text.m_font->kind = zyl::Font::CUSTOM;
        std::strcpy(text.m_font->description.lfFaceName, "Arial");
        text.m_font->description.lfHeight = -20;
        text.m_font->description.lfWeight = 400;
    }

    scatterrec set;
    vertexrec point{};
    zyl::displayattribute text;
};

} // namespace

TEST_F(ScatterDrawingTest, AnEmptySetDrawsNothingAndLeavesTheLineWidthAtOne) {
    yvd_test::StartGlCallLog();
    dpDrawScatterPoints(1, 10, zyl::Color4{255, 255, 255, 0}, set);
    yvd_test::StopGlCallLog();
    EXPECT_EQ(yvd_test::CountGlCalls("glBegin"), 0);
    EXPECT_EQ(yvd_test::GlInteger(GL_LINE_WIDTH), 1);

    set.vertices.head = &point;
    dpDrawScatterPoints(1, 10, zyl::Color4{255, 255, 255, 0}, set);
    EXPECT_EQ(WorldPixel({50, 50, 0}), Opaque(zyl::Color4{255, 255, 255, 0}));
    EXPECT_EQ(yvd_test::GlInteger(GL_LINE_WIDTH), 1);
}

TEST_F(ScatterDrawingTest, IdSitsRightOfThePointAboveItsRowAndTheValueBelow) {
    set.vertices.head = &point;
    dpDrawScatterPointIds(set, text);
    glFinish();
    const std::array<int, 4> id = yvd_test::GlInkBox(kPlanSize, kPlanSize);
    yvd_test::StartInkPicture();
    dpDrawScatterValues(set, text);
    glFinish();
    const std::array<int, 4> value = yvd_test::GlInkBox(kPlanSize, kPlanSize);
    // Rows count from the bottom here: the point's row is 49 or 50.
    ASSERT_GE(id[2], id[0]);
    ASSERT_GE(value[2], value[0]);
    EXPECT_NEAR(id[0], 58, 2);
    EXPECT_NEAR(value[0], 58, 2);
    EXPECT_GT(id[1], 48);
    EXPECT_LT(value[3], id[1]);
    EXPECT_GT(value[2] - value[0], id[2] - id[0]);
}

#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grRasterState.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpMapDisplaySwitches.h"
#include "source/display/gl/dpFeatureArcDrawing.h"
#include "support/PlanCanvasTest.h"
#include "support/ProgramCoverages.h"
#include "support/SavedDisplayAttributes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using yvd_test::ProgramCoverages;

const zyl::Color4 kStreamBlue{0, 0, 255, 0};
const zyl::Color4 kAdverseRed{255, 0, 0, 0};

// Streams in blue and adverse segments in red, three pixels wide.
class FeatureArcDrawingTest : public yvd_test::PlanCanvasTest {
  protected:
    FeatureArcDrawingTest() : savedArrows(dpArcStreamArrows(false, false)) {
        g_streamfeatureatt.on = g_adverseatt.on = true;
        g_streamfeatureatt.color = kStreamBlue;
        g_adverseatt.color = kAdverseRed;
        g_streamfeatureatt.u.line.width = g_adverseatt.u.line.width = 3;
        g_streamfeatureatt.u.line.style = g_adverseatt.u.line.style = 0;
    }
    ~FeatureArcDrawingTest() override { dpArcStreamArrows(savedArrows, true); }

    yvd_test::SavedDisplayAttributes saved{&g_streamfeatureatt, &g_adverseatt,
                                           &g_inactivecoverageatt};
    ProgramCoverages coverages;
    bool savedArrows;
};

} // namespace

TEST_F(FeatureArcDrawingTest, SegmentsAgainstTheFlowBeyondAMillionthAreAdverse) {
    zyl::coveragerec *gssha = ProgramCoverages::Add(3, true);
    // A stream runs upstream: falling z runs against the flow.
    ProgramCoverages::Arc(gssha, 1, {{10, 50, 10}, {40, 50, 9.9999999}, {70, 50, 9}, {90, 50, 12}});
    bool abort = true;
    dpDrawFeatureArcs(abort);
    EXPECT_FALSE(abort);
    EXPECT_EQ(WorldPixel({25, 50, 0}), Opaque(kStreamBlue));
    EXPECT_EQ(WorldPixel({55, 50, 0}), Opaque(kAdverseRed));
    EXPECT_EQ(WorldPixel({80, 50, 0}), Opaque(kStreamBlue));
    EXPECT_EQ(gssha->arclist.list->adverse, 1);
}

TEST_F(FeatureArcDrawingTest, ArcsOfOtherCoveragesTakeTheInactiveColourAndAWiderPoint) {
    g_inactivecoverageatt.color = zyl::Color4{90, 80, 70, 0};
    ProgramCoverages::Add(3, true);
    zyl::coveragerec *other = ProgramCoverages::Add(3, false);
    const farcrec *arc = ProgramCoverages::Arc(other, 1, {{10, 20, 0}, {90, 20, 0}});
    ASSERT_TRUE(dpApplyArcAttribute(arc, false));
    zyl::Color4 colour;
    grGetColorRGB(colour);
    EXPECT_EQ(colour, (zyl::Color4{90, 80, 70, 0}));
    EXPECT_EQ(grGetPointSize(), 4);
    bool abort = true;
    dpDrawFeatureArcs(abort);
    EXPECT_EQ(WorldPixel({50, 20, 0}), Opaque(zyl::Color4{90, 80, 70, 0}));
}

TEST_F(FeatureArcDrawingTest, StreamArrowSitsOnTheFirstNodePointingAwayFromTheMidpoint) {
    dpArcStreamArrows(true, true);
    g_streamfeatureatt.u.line.width = 1;
    zyl::coveragerec *gssha = ProgramCoverages::Add(3, true);
    ProgramCoverages::Arc(gssha, 1, {{20, 50, 0}, {80, 50, 0}});
    bool abort = true;
    dpDrawStreamArrows(abort);
    EXPECT_FALSE(abort);
    // 20 pixels long from the tip at x 20, 5 to each side at its base.
    EXPECT_EQ(WorldPixel({37, 53, 0}), Opaque(kStreamBlue));
    EXPECT_EQ(WorldPixel({37, 47, 0}), Opaque(kStreamBlue));
    EXPECT_EQ(WorldPixel({63, 53, 0}), Opaque(zyl::Color4{}));
    EXPECT_EQ(WorldPixel({45, 53, 0}), Opaque(zyl::Color4{}));

    dpArcStreamArrows(false, true);
    yvd_test::StartInkPicture();
    dpDrawStreamArrows(abort);
    EXPECT_EQ(WorldPixel({37, 53, 0}), Opaque(zyl::Color4{}));
}

namespace {

// Pixels of the colour in the rows of the window's upper or lower half.
int CountArcLabelPixels(const zyl::Color4 &colour, bool upperHalf) {
    glFinish();
    int count = 0;
    for (int y = upperHalf ? 50 : 0; y < (upperHalf ? 100 : 50); ++y)
        for (int x = 0; x < 100; ++x) {
            const auto pixel = yvd_test::GlPixel(x, y);
            count += pixel[0] == colour.r && pixel[1] == colour.g && pixel[2] == colour.b;
        }
    return count;
}

} // namespace

TEST_F(FeatureArcDrawingTest, CrossSectionArcsShowTheirSectionIdOnlyWhenLinked) {
    yvd_test::SavedDisplayAttributes labels{&g_featurearcidatt, &g_xsIdsAtt};
    const zyl::Color4 idRed{255, 0, 0, 0}, sectionWhite{255, 255, 255, 0};
    g_featurearcidatt.color = idRed;
    g_xsIdsAtt.color = sectionWhite;
    for (zyl::displayattribute *text : {&g_featurearcidatt, &g_xsIdsAtt}) {
        text->m_font = std::make_shared<zyl::Font>();
        text->m_font->kind = zyl::Font::CUSTOM;
        std::strcpy(text->m_font->description.lfFaceName, "Arial");
        text->m_font->description.lfHeight = -20;
    }
    zyl::coveragerec *sections = ProgramCoverages::Add(21, true);
    farcrec *linked = ProgramCoverages::Arc(sections, 0, {{10, 80, 0}, {90, 80, 0}});
    linked->atts->crossSectionId = 5;
    linked->labelloc = Pt3d(20, 75, 0);
    farcrec *unlinked = ProgramCoverages::Arc(sections, 0, {{10, 20, 0}, {90, 20, 0}});
    unlinked->labelloc = Pt3d(20, 25, 0);

    g_xsIdsAtt.on = true;
    dpDrawArcLabels();
    EXPECT_GT(CountArcLabelPixels(sectionWhite, true), 0);
    EXPECT_EQ(CountArcLabelPixels(idRed, true), 0);
    EXPECT_GT(CountArcLabelPixels(idRed, false), 0);
    EXPECT_EQ(CountArcLabelPixels(sectionWhite, false), 0);

    g_xsIdsAtt.on = false;
    yvd_test::StartInkPicture();
    dpDrawArcLabels();
    EXPECT_GT(CountArcLabelPixels(idRed, true), 0);
    EXPECT_EQ(CountArcLabelPixels(sectionWhite, true), 0);
}

#pragma once
// An active coverage of the test's own in a plan view of 10 pixels per world
// unit (window y along world y), with beeps and messages recorded.
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seDragSelectionBox.h"
#include "support/CapturedMessages.h"
#include "support/FeatureCoverage.h"

#include <gtest/gtest.h>

#include <memory>

namespace se_test {

class FeatureSelection : public ::testing::Test {
  protected:
    void SetUp() override {
        feSetActiveCoverage(coverage.get(), false);
        vwCurrentView().scaleX = vwCurrentView().scaleY = 10;
    }
    void TearDown() override {
        seClearAllSelections();
        feSetActiveCoverage(nullptr, false);
        vwCurrentView() = {};
        seDragSelectionBoxHook() = nullptr;
    }
    void DragBox(Pt2i first, Pt2i second) {
        seDragSelectionBoxHook() = [first, second](const Pt2i &, Pt2i &a, Pt2i &b) {
            a = first;
            b = second;
        };
    }
    // An arc through the world points; type 1 is a stream type.
    farcrec *Arc(const std::vector<Pt3d> &points, int type = 0) {
        farcrec *arc = coverage.Arc(points);
        arc->atts = std::make_shared<farcattrec>();
        arc->atts->type = type;
        return arc;
    }

    // Builds the polygons of the coverage's arcs and sorts the two besides
    // the universal one by whether their outline starts left of x = 1.
    void BuildTwoPolygons(fpolyrec *&leftOfOne, fpolyrec *&other) {
        ASSERT_TRUE(feBuildPolysFromSelectedArcs(true, coverage.get()));
        const auto polys = coverage.Polys();
        ASSERT_EQ(polys.size(), 3u);
        for (fpolyrec *poly : {polys[1], polys[2]}) {
            Pt3d min, max;
            poly->GetOuterExtents(min, max);
            (min.x < 1 ? leftOfOne : other) = poly;
        }
        ASSERT_TRUE(leftOfOne && other);
    }

    yvd_test::CapturedMessages messages;
    yvd_test::FeatureCoverage coverage;
};

} // namespace se_test

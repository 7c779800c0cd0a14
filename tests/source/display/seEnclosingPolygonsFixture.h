#pragma once
// Two polygons of the active coverage, one filling the other's hole, in the
// selection tests' plan view of 10 pixels per world unit.
#include "seFeatureSelectionFixture.h"
#include "shared/view/vwProjectionKind.h"
#include "source/Hydrology/HydroTree.h"
#include "source/display/seEnclosingPolygons.h"

namespace se_test {

// A square (0, 0)-(10, 10) with a hole (3, 3)-(7, 7) that a second polygon
// fills; the outer polygon is a basin polygon.
class EnclosingPolygons : public FeatureSelection {
  protected:
    void SetUp() override {
        FeatureSelection::SetUp();
        fpointrec *corner = coverage.Node({0, 0, 0});
        coverage.Joined(corner, corner, {{0, 10, 0}, {10, 10, 0}, {10, 0, 0}});
        fpointrec *holeCorner = coverage.Node({3, 3, 0});
        coverage.Joined(holeCorner, holeCorner, {{3, 7, 0}, {7, 7, 0}, {7, 3, 0}});
        BuildTwoPolygons(outer, inner);
        if (HasFatalFailure())
            return;
        outer->atts->basin = basin;
    }
    void TearDown() override {
        vwSetProjectionKindProvider(nullptr);
        seEnclosingPolygonsChooserHook() = nullptr;
        FeatureSelection::TearDown();
    }
    std::vector<fpolyrec *> Found(Pt2i click) {
        std::vector<fpolyrec *> found;
        seFindEnclosingPolygons(click, found);
        return found;
    }

    std::shared_ptr<DrainageUnit> basin = std::make_shared<DrainageUnit>();
    fpolyrec *outer = nullptr;
    fpolyrec *inner = nullptr;
};

} // namespace se_test

#include "seFeatureSelectionFixture.h"
#include "source/Hydrology/HydroTree.h"
#include "source/display/sePolygonSelection.h"
#include "source/display/seSelectionLists.h"

namespace {

// Two squares side by side, (0, 0)-(2, 2) and (2, 0)-(4, 2); the left one is
// a basin polygon.
class PolygonSelection : public se_test::FeatureSelection {
  protected:
    void SetUp() override {
        se_test::FeatureSelection::SetUp();
        fpointrec *bottom = coverage.Node({2, 0, 0});
        fpointrec *top = coverage.Node({2, 2, 0});
        coverage.Joined(bottom, top, {{0, 0, 0}, {0, 2, 0}});
        coverage.Joined(top, bottom, {{4, 2, 0}, {4, 0, 0}});
        coverage.Joined(bottom, top, {});
        BuildTwoPolygons(left, right);
        if (HasFatalFailure())
            return;
        left->atts->basin = basin;
    }

    std::shared_ptr<DrainageUnit> basin = std::make_shared<DrainageUnit>();
    fpolyrec *left = nullptr;
    fpolyrec *right = nullptr;
};

TEST_F(PolygonSelection, ABasinPolygonTakesItsBasinInAndOutOnlyWhenListed) {
    seTogglePolygon(left, false);
    EXPECT_TRUE(seIsBasinSelected(basin.get()));
    seTogglePolygon(left, false);
    EXPECT_TRUE(left->selected) << "unselecting not allowed";
    seToggleSelectedBasin(basin.get(), true);
    seTogglePolygon(left, true);
    EXPECT_FALSE(left->selected);
    EXPECT_FALSE(seIsBasinSelected(nullptr));
}

TEST_F(PolygonSelection, APolygonTouchingTheSelectionPolygonsBoundaryIsTaken) {
    sePolygonSelectPolygons({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    EXPECT_TRUE(left->selected);
    EXPECT_FALSE(right->selected);
    std::vector<fpolyrec *> selected;
    EXPECT_EQ(seGetSelectedPolygons(selected, coverage.get()), 1);
    coverage.Polys()[0]->SetSelected(1);
    EXPECT_EQ(seGetSelectedPolygons(selected, coverage.get()), 1) << "never the universal one";
    seUnselectPolygons(false);
    EXPECT_FALSE(seIsBasinSelected(nullptr));
}

TEST_F(PolygonSelection, ABoxSelectsPolygonsWithEveryArcPointInside) {
    DragBox(Pt2i(0, 0), Pt2i(25, 20));
    seBoxSelectPolygons(Pt2i(0, 0));
    EXPECT_TRUE(left->selected);
    EXPECT_FALSE(right->selected);
}

} // namespace

#include "seFeatureSelectionFixture.h"
#include "source/display/seArcSelection.h"
#include "source/display/seStreamBranches.h"

#include <vector>

namespace {

// Two streams flowing into a junction at (5, 0) and one leaving it, a
// tributary above the left one, and a chain of two road arcs (type 0)
// apart from them.
class StreamBranches : public se_test::FeatureSelection {
  protected:
    void SetUp() override {
        se_test::FeatureSelection::SetUp();
        fpointrec *top = coverage.Node({-5, 0, 0});
        fpointrec *left = coverage.Node({0, 0, 0});
        fpointrec *junction = coverage.Node({5, 0, 0});
        fpointrec *upper = coverage.Node({5, 5, 0});
        fpointrec *mouth = coverage.Node({10, 0, 0});
        tributary = Typed(coverage.Joined(top, left, {}), 1);
        leftStream = Typed(coverage.Joined(left, junction, {}), 1);
        upperStream = Typed(coverage.Joined(upper, junction, {}), 1);
        outflow = Typed(coverage.Joined(junction, mouth, {}), 1);
        fpointrec *a = coverage.Node({0, 10, 0});
        fpointrec *b = coverage.Node({5, 10, 0});
        fpointrec *c = coverage.Node({10, 10, 0});
        road1 = Typed(coverage.Joined(a, b, {}), 0);
        road2 = Typed(coverage.Joined(b, c, {}), 0);
    }
    static farcrec *Typed(farcrec *arc, int type) {
        arc->atts = std::make_shared<farcattrec>();
        arc->atts->type = type;
        return arc;
    }
    std::vector<farcrec *> Selected() const {
        std::vector<farcrec *> arcs;
        seGetSelectedArcs(arcs);
        return arcs;
    }

    farcrec *tributary = nullptr, *leftStream = nullptr, *upperStream = nullptr, *outflow = nullptr,
            *road1 = nullptr, *road2 = nullptr;
};

TEST_F(StreamBranches, TheBranchTopStopsBelowAConfluenceUnlessAsked) {
    EXPECT_EQ(seFindBranchTop(outflow, true), outflow);
    EXPECT_EQ(seFindBranchTop(leftStream, true), tributary);
    EXPECT_EQ(seFindBranchTop(upperStream, false), upperStream);
    EXPECT_NE(seFindBranchTop(outflow, false), outflow) << "on past the confluence";
}

TEST_F(StreamBranches, PickingAStreamTwiceFlipsItsBranchTwice) {
    seToggleArc(road2, false);
    sePickStreamBranch(Pt2i(25, 0)); // the left stream
    // The arcs at a lower node include the other inflows there.
    EXPECT_EQ(Selected(),
              (std::vector<farcrec *>{tributary, leftStream, upperStream, outflow, road2}));
    sePickStreamBranch(Pt2i(25, 0));
    EXPECT_EQ(Selected(), std::vector<farcrec *>{road2});
}

TEST_F(StreamBranches, PickingASelectedChainUnselectsItAndKeepsTheOthers) {
    seToggleArc(upperStream, false);
    sePickStreamBranch(Pt2i(25, 100));
    EXPECT_EQ(Selected(), (std::vector<farcrec *>{upperStream, road1, road2}));
    sePickStreamBranch(Pt2i(75, 100));
    EXPECT_EQ(Selected(), std::vector<farcrec *>{upperStream});
    sePickStreamBranch(Pt2i(500, 500));
    EXPECT_EQ(messages.beeps, 1);
}

TEST_F(StreamBranches, AStreamOnThePolygonBoundaryIsNotInside) {
    // The polygon's bottom edge runs along the streams.
    sePolygonSelectStreamBranches({{49, 0}, {101, 0}, {101, 40}, {49, 40}});
    EXPECT_TRUE(Selected().empty());
    sePolygonSelectStreamBranches({{49, -1}, {101, -1}, {101, 40}, {49, 40}});
    EXPECT_EQ(Selected(), std::vector<farcrec *>{outflow});
}

} // namespace

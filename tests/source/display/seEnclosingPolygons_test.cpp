#include "seEnclosingPolygonsFixture.h"
#include "source/display/sePolygonSelection.h"
#include "source/display/seSelectionLists.h"

namespace {

using se_test::EnclosingPolygons;

using Polygons = std::vector<fpolyrec *>;

TEST_F(EnclosingPolygons, AClickInTheHoleFindsOnlyThePolygonFillingIt) {
    for (int projection : {vwPlanViewKind, 1}) {
        vwSetProjectionKindProvider([projection] { return projection; });
        EXPECT_EQ(Found(Pt2i(50, 50)), Polygons{inner}) << projection;
        EXPECT_EQ(Found(Pt2i(30, 50)), Polygons{inner}) << "on the hole's boundary";
        EXPECT_EQ(Found(Pt2i(10, 10)), Polygons{outer}) << projection;
        EXPECT_EQ(Found(Pt2i(0, 50)), Polygons{outer}) << "on the outer boundary";
        EXPECT_EQ(Found(Pt2i(150, 50)), Polygons{}) << projection;
    }
    inner->id = 0;
    EXPECT_EQ(Found(Pt2i(50, 50)), Polygons{}) << "id 0 is never a candidate";
    inner->id = 5;
    inner->visible = false;
    EXPECT_EQ(Found(Pt2i(50, 50)), Polygons{});
}

TEST_F(EnclosingPolygons, OneCandidateIsToggledAMissBeeps) {
    EXPECT_EQ(sePickPolygon(Pt2i(10, 10)), 1);
    EXPECT_TRUE(outer->selected);
    EXPECT_TRUE(seIsBasinSelected(basin.get()));
    EXPECT_EQ(sePickPolygon(Pt2i(10, 10)), 1);
    EXPECT_FALSE(outer->selected);
    EXPECT_EQ(messages.beeps, 0);
    EXPECT_EQ(sePickPolygon(Pt2i(150, 50)), 0);
    EXPECT_EQ(messages.beeps, 1);
}

TEST_F(EnclosingPolygons, TheChoiceProposesTheSmallestAndSelectsWhatIsHighlighted) {
    seEnclosingPolygonChoice choice({outer, inner});
    EXPECT_EQ(choice.EntryTexts(),
              (std::vector<std::string>{"Polygon #" + std::to_string(outer->id),
                                        "Polygon #" + std::to_string(inner->id)}));
    choice.Start();
    EXPECT_EQ(choice.HighlightedIndex(), 1);
    EXPECT_TRUE(inner->selected);
    choice.Highlight(0);
    EXPECT_FALSE(inner->selected);
    EXPECT_TRUE(outer->selected);
    EXPECT_TRUE(seIsBasinSelected(basin.get()));
    choice.Highlight(1);
    EXPECT_FALSE(outer->selected);
    EXPECT_FALSE(seIsBasinSelected(basin.get())) << "the basin leaves with its polygon";
    choice.Highlight(0);
    choice.Cancel();
    EXPECT_FALSE(outer->selected);
    EXPECT_FALSE(inner->selected);
    EXPECT_TRUE(seIsBasinSelected(basin.get())) << "a cancel leaves the last basin listed";
}

TEST_F(EnclosingPolygons, EqualAreasProposeTheFirstAndOkKeepsAnAlreadySelectedPolygon) {
    seEnclosingPolygonChoice equal({inner, inner});
    equal.Start();
    EXPECT_EQ(equal.HighlightedIndex(), 0);

    outer->SetSelected(1);
    seEnclosingPolygonChoice choice({inner, outer});
    choice.Start();
    choice.Accept(1);
    EXPECT_TRUE(outer->selected);
    EXPECT_TRUE(inner->selected) << "the proposed polygon stays as the dialog left it";
}

TEST_F(EnclosingPolygons, SeveralCandidatesGoToTheChooser) {
    // Without its hole the outer polygon encloses the inner one's clicks too.
    fpolylooprec *hole = outer->inner;
    outer->inner = nullptr;
    std::vector<fpolyrec *> offered;
    seEnclosingPolygonsChooserHook() = [&offered](const std::vector<fpolyrec *> &candidates) {
        offered = candidates;
    };
    EXPECT_EQ(sePickPolygon(Pt2i(50, 50)), 1);
    outer->inner = hole;
    EXPECT_EQ(offered, (Polygons{outer, inner}));
    EXPECT_FALSE(outer->selected || inner->selected) << "the chooser selects, not the pick";
}

} // namespace

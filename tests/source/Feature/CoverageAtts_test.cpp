#include "source/Feature/CoverageAtts.h"

#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace cov;

// A coverage of the program's list, deleted with the fixture.
class CoverageAttsTest : public ::testing::Test {
  protected:
    zyl::coveragerec *NewCoverage(int a_type) {
        zyl::coveragerec *coverage =
            feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "c", a_type);
        m_coverages.push_back(coverage);
        return coverage;
    }
    void TearDown() override {
        for (zyl::coveragerec *coverage : m_coverages)
            feDeleteCoverage(coverage, &feCoverageList());
    }
    std::unique_ptr<farcrec> NewArc(zyl::coveragerec *a_coverage, int a_id) {
        auto arc = std::make_unique<farcrec>(std::make_shared<farcattrec>());
        arc->id = a_id;
        arc->coverage = a_coverage;
        return arc;
    }

    std::vector<zyl::coveragerec *> m_coverages;
};

TEST_F(CoverageAttsTest, ColumnsByTypeAndRowsById) {
    zyl::coveragerec *coverage = NewCoverage(0);
    ECovAtts &atts = Atts(coverage);
    EXPECT_EQ(&atts, &ECovAtts::GetAtts(coverage));
    for (zyl::EAttTable *table : {&atts.PtNodes(), &atts.Arcs(), &atts.Polys()}) {
        EXPECT_EQ(table->GetNumCol(), 1);
        EXPECT_EQ(table->GetColumnNameString(0), "ID");
    }
    EXPECT_EQ(atts.PtNodes().GetNumRow(), 0);
    EXPECT_EQ(atts.Arcs().GetNumRow(), 0);
    // The universal polygon every coverage has.
    EXPECT_EQ(atts.Polys().GetNumRow(), 1);

    fnoderec first, second;
    first.id = 7;
    second.id = 9;
    atts.AddPtNode(&first);
    atts.AddPtNode(&first);
    EXPECT_EQ(atts.PtNodes().GetNumRow(), 1);
    atts.AddPtNode(&second);
    EXPECT_EQ(atts.PtNodes().GetNumRow(), 2);
    const auto arc = NewArc(coverage, 11);
    atts.AddArc(arc.get());
    atts.AddArc(arc.get());
    EXPECT_EQ(atts.Arcs().GetNumRow(), 1);
    fpolyrec polygon(std::make_shared<fpolyattrec>());
    polygon.id = 3;
    atts.AddPoly(&polygon);
    EXPECT_EQ(atts.Polys().GetNumRow(), 2);

    int value = 0;
    EXPECT_TRUE(atts.GetPtNodeAtt(9, COL_ID, value));
    EXPECT_EQ(value, 9);
    EXPECT_TRUE(atts.GetArcAtt(11, COL_ID, value));
    EXPECT_EQ(value, 11);
    for (int bad : {-1, atts.PtNodes().GetNumCol() + 1}) {
        EXPECT_FALSE(atts.GetPtNodeAtt(9, bad, value));
        EXPECT_FALSE(atts.GetArcAtt(11, bad, value));
    }

    const zyl::EAttTable before = atts.PtNodes();
    atts.Init(3);
    EXPECT_EQ(coverage->atts->GetCoverageType(), 0);
    EXPECT_EQ(atts.PtNodes().GetNumCol(), 19);
    EXPECT_EQ(atts.Arcs().GetNumCol(), 34);
    EXPECT_EQ(atts.Polys().GetNumCol(), 1);
    EXPECT_EQ(atts.PtNodes().GetNumRow(), 2);
    EXPECT_TRUE(atts.GetPtNodeAtt(7, COL_ID, value));
    EXPECT_EQ(value, 7);

    EXPECT_TRUE(atts.SetPtNodeAtt(7, PtGsshaEnums::COL_LINK, 5));
    EXPECT_TRUE(atts.SetPtNodeAtt(7, PtGsshaEnums::COL_GWPUMPRATE, 3.5));
    EXPECT_TRUE(atts.SetArcAtt(11, ArcGsshaEnums::COL_LINK, 5));
    EXPECT_TRUE(atts.SetArcAtt(11, ArcGsshaEnums::COL_DEPTH, 3.5));
    EXPECT_TRUE(atts.SetArcAtt(11, ArcGsshaEnums::COL_TYPE, ArcGsshaEnums::TYPE_EMBANK));
    double real = 0;
    EXPECT_TRUE(atts.GetPtNodeAtt(7, PtGsshaEnums::COL_LINK, value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(atts.GetPtNodeAtt(7, PtGsshaEnums::COL_GWPUMPRATE, real));
    EXPECT_EQ(real, 3.5);
    EXPECT_TRUE(atts.GetArcAtt(11, ArcGsshaEnums::COL_DEPTH, real));
    EXPECT_EQ(real, 3.5);
    EXPECT_TRUE(atts.GetArcAtt(11, ArcGsshaEnums::COL_TYPE, value));
    EXPECT_EQ(value, 4);
    EXPECT_FALSE(atts.SetArcAtt(11, ArcGsshaEnums::COL_DEPTH, 2));

    // An id without a row: every accessor fails and leaves its out value.
    value = -5;
    real = -5;
    std::string text = "kept";
    EXPECT_FALSE(atts.GetPtNodeAtt(8, COL_ID, value));
    EXPECT_FALSE(atts.GetArcAtt(8, ArcGsshaEnums::COL_DEPTH, real));
    EXPECT_FALSE(atts.GetArcAtt(8, COL_ID, text));
    EXPECT_FALSE(atts.SetPtNodeAtt(8, PtGsshaEnums::COL_LINK, 1));
    EXPECT_FALSE(atts.SetArcAtt(8, COL_ID, std::string("x")));
    EXPECT_EQ(value, -5);
    EXPECT_EQ(real, -5);
    EXPECT_EQ(text, "kept");

    // Tables are values: a copy changes the coverage only when assigned back.
    EXPECT_EQ(before.GetNumRow(), 2);
    EXPECT_LT(before.GetNumCol(), atts.PtNodes().GetNumCol());
    zyl::EAttTable copy = atts.PtNodes();
    copy.SetCellData(0, PtGsshaEnums::COL_LINK, 8);
    EXPECT_TRUE(atts.GetPtNodeAtt(7, PtGsshaEnums::COL_LINK, value));
    EXPECT_EQ(value, 5);
    atts.PtNodes() = copy;
    EXPECT_TRUE(atts.GetPtNodeAtt(7, PtGsshaEnums::COL_LINK, value));
    EXPECT_EQ(value, 8);
}

TEST_F(CoverageAttsTest, TheWayBackToTheCoverage) {
    zyl::coveragerec *coverage = NewCoverage(3);
    ECovAtts &atts = Atts(coverage);
    EXPECT_EQ(atts.PtNodes().GetNumCol(), 19);
    EXPECT_EQ(atts.GetCoverage(), coverage);
    EXPECT_EQ(atts.GetCoverage()->atts->GetCoverageType(), 3);
    const ECovAtts copy(atts);
    EXPECT_EQ(copy.GetCoverage(), nullptr);
    EXPECT_EQ(const_cast<ECovAtts &>(copy).PtNodes().GetNumCol(), 19);

    // A coverage without its attribute record reaches an empty entry.
    zyl::coveragerec *bare = NewCoverage(0);
    bare->atts.reset();
    ECovAtts &none = Atts(bare);
    EXPECT_EQ(none.GetCoverage(), nullptr);
    EXPECT_EQ(none.PtNodes().GetNumCol(), 0);
    fnoderec node;
    node.id = 1;
    none.AddPtNode(&node);
    int value = 0;
    EXPECT_FALSE(none.GetPtNodeAtt(1, COL_ID, value));
    EXPECT_EQ(Atts(bare).PtNodes().GetNumRow(), 0);
}

TEST_F(CoverageAttsTest, NewArcsGetTheTypeOfTheirCoverage) {
    zyl::coveragerec *drains = NewCoverage(28);
    const auto pipe = NewArc(drains, 4);
    Atts(drains).AddArc(pipe.get());
    int type = -1;
    EXPECT_TRUE(Atts(drains).GetArcAtt(4, ArcGsshaStDrainEnums::COL_TYPE, type));
    EXPECT_EQ(type, ArcGsshaStDrainEnums::TYPE_PIPE);

    zyl::coveragerec *culverts = NewCoverage(25);
    int tailwater = 3;
    feCurrentCulvertArcType(&tailwater, true);
    const auto arc = NewArc(culverts, 5);
    Atts(culverts).AddArc(arc.get());
    int roadway = 1;
    feCurrentCulvertArcType(&roadway, true);
    EXPECT_TRUE(Atts(culverts).GetArcAtt(5, 1, type));
    EXPECT_EQ(type, 3);
}

} // namespace

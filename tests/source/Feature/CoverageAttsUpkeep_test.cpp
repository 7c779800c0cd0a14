#include "source/Feature/CoverageAttsUpkeep.h"

#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "source/Feature/CoverageAtts.h"

#include <gtest/gtest.h>

namespace {

TEST(CoverageAttsUpkeep, RowsFollowTheFeaturesUnlessDisabled) {
    zyl::coveragerec *coverage =
        feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "rows", 0);
    cov::ECovAtts &atts = cov::Atts(coverage);

    fpointrec *first = nullptr, *second = nullptr;
    feNewFeaturePoint(coverage, first, 'p', nullptr);
    EXPECT_EQ(atts.PtNodes().GetNumRow(), 1);
    EXPECT_EQ(atts.PtNodes().GetRowFromKey(cov::COL_ID, first->node->id), 0);
    feNewFeaturePoint(coverage, second, 'p', nullptr);
    EXPECT_EQ(atts.PtNodes().GetNumRow(), 2);

    farcrec *arc = nullptr;
    feNewFeatureArc(coverage, arc);
    fpolyrec *poly = nullptr;
    feNewFeaturePoly(coverage, poly);
    EXPECT_EQ(atts.Arcs().GetNumRow(), 1);
    EXPECT_EQ(atts.Arcs().GetRowFromKey(cov::COL_ID, arc->id), 0);
    EXPECT_EQ(atts.Polys().GetNumRow(), 2); // with the universal polygon
    EXPECT_EQ(atts.Polys().GetRowFromKey(cov::COL_ID, poly->id), 1);

    EXPECT_FALSE(cov::AttsDisabled());
    cov::SetAttsDisabled(true);
    farcrec *silent = nullptr;
    feNewFeatureArc(coverage, silent);
    feRemoveNodeAtts(first, coverage);
    cov::SetAttsDisabled(false);
    EXPECT_EQ(atts.Arcs().GetNumRow(), 1);
    EXPECT_EQ(atts.PtNodes().GetNumRow(), 2);

    const int secondId = second->node->id;
    feRemoveNodeAtts(first, coverage);
    EXPECT_EQ(atts.PtNodes().GetNumRow(), 1);
    EXPECT_EQ(atts.PtNodes().GetRowFromKey(cov::COL_ID, secondId), 0);
    feRemoveArcAtts(arc);
    EXPECT_EQ(atts.Arcs().GetNumRow(), 0);
    feReleasePolyAtts(poly, coverage);
    EXPECT_EQ(atts.Polys().GetNumRow(), 1);
    EXPECT_EQ(atts.Polys().GetRowFromKey(cov::COL_ID, poly->id), -1);

    feDeleteCoverage(coverage, &feCoverageList());
}

} // namespace

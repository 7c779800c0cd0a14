#include "source/Feature/CoverageLookup.h"

#include "shared/feature/ArcEditing.h"
#include "shared/feature/CoverageArcOps.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"

#include <gtest/gtest.h>

namespace {

TEST(CoverageLookup, FeaturesById) {
    zyl::coveragerec *coverage =
        feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "ids", 0);
    fpointrec *point = nullptr;
    feNewFeaturePoint(coverage, point, 'p', nullptr);
    farcrec *arc = feNewArcFromPointVector(coverage, {{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(cov::GetPtFromId(-1, coverage), nullptr);
    EXPECT_EQ(cov::GetArcFromId(-1, coverage), nullptr);
    EXPECT_EQ(cov::GetPtFromId(point->node->id, coverage), point);
    EXPECT_EQ(cov::GetArcFromId(arc->id, coverage), arc);
    EXPECT_EQ(cov::GetPtFromId(arc->node[1]->node->id, coverage), arc->node[1]);
    // A node and a point sharing an id: the node wins.
    point->node->id = arc->node[0]->node->id;
    EXPECT_EQ(cov::GetPtFromId(point->node->id, coverage), arc->node[0]);
    feDeleteCoverage(coverage, &feCoverageList());
}

TEST(CoverageLookup, UniqueNames) {
    std::vector<zyl::coveragerec *> made;
    const auto add = [&](const char *a_name) {
        made.push_back(feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, a_name, 0));
    };
    EXPECT_EQ(cov::MakeUniqueName("Drainage"), "Drainage");
    add("DRAINAGE");
    EXPECT_EQ(cov::MakeUniqueName("Drainage"), "Drainage (2)");
    add("Drainage (2)");
    EXPECT_EQ(cov::MakeUniqueName("drainage"), "drainage (3)");
    for (zyl::coveragerec *coverage : made)
        feDeleteCoverage(coverage, &feCoverageList());
}

} // namespace

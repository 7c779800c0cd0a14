#pragma once
// Coverages of the program's list that a test makes, with typed arcs and
// nodes; all of them deleted, and none active, at the end.
#include "shared/feature/ArcEditing.h"
#include "shared/feature/ArcRepair.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"

#include <memory>
#include <vector>

namespace yvd_test {

class ProgramCoverages {
  public:
    ProgramCoverages() = default;
    ~ProgramCoverages() {
        feSetActiveCoverage(nullptr, false);
        feDeleteAllCoverages(nullptr);
    }
    ProgramCoverages(const ProgramCoverages &) = delete;
    ProgramCoverages &operator=(const ProgramCoverages &) = delete;

    static zyl::coveragerec *Add(int type, bool active) {
        zyl::coveragerec *coverage =
            feNewFeatureCoverage(&feCoverageList(), false, nullptr, false, "coverage", type);
        if (active)
            feSetActiveCoverage(coverage, false);
        return coverage;
    }

    static farcrec *Arc(zyl::coveragerec *coverage, int arcType, const std::vector<Pt3d> &points) {
        farcrec *arc = feNewArcFromPointVector(coverage, points);
        if (!arc->atts)
            arc->atts = std::make_shared<farcattrec>();
        arc->atts->type = arcType;
        return arc;
    }

    // Gives the node or point an attribute record of the type.
    static void SetPointType(fpointrec *point, int type) {
        if (!point->node->atts)
            point->node->atts = std::make_shared<fnodeattrec>();
        point->node->atts->type = type;
    }
};

} // namespace yvd_test

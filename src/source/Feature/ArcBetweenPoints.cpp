#include "source/Feature/ArcBetweenPoints.h"

#include "shared/feature/ArcEditing.h"
#include "shared/feature/coveragerec.h"
#include "zylng/geometry/geoms.h"

namespace {

fpointrec *ArcEndNode(zyl::coveragerec *a_coverage, const Pt3d &a_location) {
    // Lines are built end to end, so the node sought is mostly the newest.
    for (fpointrec *point = a_coverage->nodelist.tail; point; point = point->prev)
        if (point->node && gmEqualPointsXY(point->location, a_location, gmXyTol()))
            return point;
    fpointrec *node = nullptr;
    feNewFeaturePoint(a_coverage, node, 'n', &a_location);
    return node;
}

} // namespace

farcrec *feAddArcBetweenPoints(const Pt3d &a_from, const Pt3d &a_to) {
    zyl::coveragerec *coverage = feGetActiveCoverage();
    if (!coverage || gmEqualPointsXY(a_from, a_to, gmXyTol()))
        return nullptr;
    fpointrec *first = ArcEndNode(coverage, a_from);
    fpointrec *second = first ? ArcEndNode(coverage, a_to) : nullptr;
    if (!second)
        return nullptr;
    return feNewArcBetweenNodes(coverage, first, second);
}

#include "source/terrain/tin/tnBoundaryToCoverage.h"

#include "shared/feature/ArcEditing.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/feature/coveragerec.h"
#include "source/Feature/ArcBetweenPoints.h"
#include "source/Feature/CoverageType.h"
#include "source/terrain/tin/bkEdgeTable.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"

namespace {

constexpr int kTinBoundaryCoverageType = 17;

Pt3d tbcLocation(const vertexrec *v) { return Pt3d(v->x, v->y, v->z); }

} // namespace

void tnBoundaryToCoverage(tinrecord &tin, zyl::coveragerec *&coverage) {
    zyl::coveragerec *previous = feGetActiveCoverage();
    coverage = feNewCoverage(&feCoverageList(), true, nullptr, "new coverage");
    if (!coverage)
        return;
    feSetCoverageType(coverage, kTinBoundaryCoverageType, false);
    feSetActiveCoverage(coverage, false);

    edtClear();
    for (trianglerec *t = tin.triangles.head; t; t = t->next)
        for (int edge = 0; edge < 3; ++edge)
            if (!trGetNeighbour(t, edge))
                edtInsert(trCorner(t, edge), trCorner(t, (edge + 1) % 3), false);
    bkCrossingNode *first = nullptr;
    edtCollect(first);
    for (const bkCrossingNode *pair = first; pair; pair = pair->next)
        if (farcrec *arc = feAddArcBetweenPoints(tbcLocation(pair->endA), tbcLocation(pair->endB)))
            arc->SetSelected(1);
    bkReleaseCrossingList(first);

    for (fpointrec *point = coverage->nodelist.list; point;) {
        fpointrec *next = point->next;
        feSwitchNodeVertex(point, nullptr);
        point = next;
    }
    feBuildPolysFromSelectedArcs(true, coverage);
    feSetActiveCoverage(previous, false);
}

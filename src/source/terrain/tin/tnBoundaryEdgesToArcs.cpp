#include "source/terrain/tin/tnBoundaryEdgesToArcs.h"

#include "shared/feature/ArcEditing.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/FeatureQueries.h"
#include "shared/feature/PolygonBuilding.h"
#include "shared/feature/coveragerec.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"

namespace {

constexpr double kBoundaryNodeReach = 1e-6;

fpointrec *beNodeAtCorner(zyl::coveragerec &coverage, const vertexrec *corner) {
    fpointrec *point = nullptr;
    const double distance = feFindNearestPoint(corner->x, corner->y, point, &coverage, 'v');
    if (!point || distance >= kBoundaryNodeReach) {
        const Pt3d location(corner->x, corner->y, corner->z);
        point = nullptr;
        feNewFeaturePoint(&coverage, point, 'n', &location);
    } else if (!point->node) {
        feSwitchNodeVertex(point, nullptr);
    }
    return point;
}

} // namespace

fpolyrec *tnBoundaryEdgesToArcs(zyl::coveragerec &coverage, const tinrecord *tin) {
    if (!tin)
        return nullptr;
    for (farcrec *arc = coverage.arclist.list; arc; arc = arc->next)
        arc->SetSelected(0);
    const int savedArcType = feDefaultArcType();
    feDefaultArcType() = 0;
    int made = 0;
    for (trianglerec *t = tin->triangles.head; t; t = t->next)
        for (int edge = 0; edge < 3; ++edge) {
            if (trGetNeighbour(t, edge))
                continue;
            fpointrec *first = beNodeAtCorner(coverage, trCorner(t, edge));
            fpointrec *second = beNodeAtCorner(coverage, trCorner(t, (edge + 1) % 3));
            if (!first || !second)
                continue;
            if (farcrec *arc = feNewArcBetweenNodes(&coverage, first, second)) {
                arc->SetSelected(1);
                ++made;
            }
        }
    feDefaultArcType() = savedArcType;
    // With nothing selected the build would take every arc of the coverage.
    if (made == 0)
        return nullptr;
    feBuildPolysFromSelectedArcs(true, &coverage);
    for (fpolyrec *polygon = coverage.polylist.list; polygon; polygon = polygon->next)
        if (polygon->id != 0)
            return polygon;
    return nullptr;
}

#include "source/terrain/tin/ETinEdgeIter.h"

#include "shared/contours/cnJoinSegments.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "zylng/geometry/geoms.h"

#include <memory>

ETinEdgeIter::ETinEdgeIter(tinrecord &a_tin, bool a_boundaryOnly)
    : tin(&a_tin), boundaryOnly(a_boundaryOnly) {}

void ETinEdgeIter::Begin(zyl::ESegmentIter &iterator) {
    triangle = tin->triangles.head;
    edge = 0;
    if (SettleOnEdge())
        Fill(iterator);
}

void ETinEdgeIter::Advance(zyl::ESegmentIter &iterator) {
    if (done)
        return;
    if (++edge > 2) {
        edge = 0;
        triangle = triangle->next;
    }
    if (SettleOnEdge())
        Fill(iterator);
}

bool ETinEdgeIter::SettleOnEdge() {
    for (; triangle; triangle = triangle->next, edge = 0)
        for (; edge < 3; ++edge)
            if (!boundaryOnly || !trGetNeighbour(triangle, edge))
                return true;
    done = true;
    return false;
}

void ETinEdgeIter::Fill(zyl::ESegmentIter &iterator) const {
    const vertexrec *from = trCorner(triangle, edge);
    const vertexrec *to = trCorner(triangle, (edge + 1) % 3);
    iterator.startX = from->x;
    iterator.startY = from->y;
    iterator.startZ = from->z;
    iterator.endX = to->x;
    iterator.endY = to->y;
    iterator.endZ = to->z;
}

void tinrecord::BeginBoundarySegments(zyl::ESegmentIter &iterator) {
    auto edges = std::make_unique<ETinEdgeIter>(*this, true);
    ETinEdgeIter &producer = *edges;
    iterator.SetData(std::move(edges));
    producer.Begin(iterator);
}

bool tinrecord::GetBoundaryLoops(std::vector<std::vector<Pt3d>> &loops) {
    loops.clear();
    std::vector<Pt3d> segmentPoints;
    segmentPoints.reserve(200);
    zyl::ESegmentIter segments;
    for (BeginBoundarySegments(segments); !segments.Done(); segments.Next()) {
        segmentPoints.emplace_back(segments.startX, segments.startY, segments.startZ);
        segmentPoints.emplace_back(segments.endX, segments.endY, segments.endZ);
    }
    if (segmentPoints.empty())
        return false;
    return cnJoinSegmentsIntoLoops(segmentPoints, loops, true, gmXyTol());
}

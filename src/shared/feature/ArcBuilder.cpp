#include "shared/feature/ArcBuilder.h"

#include "shared/feature/ArcEditing.h"
#include "shared/feature/FeatureDeletion.h"
#include "shared/feature/coveragerec.h"

#include <algorithm>

namespace {

// A vertex put on an arc for a line end; feInsertVertexOnArc may instead
// answer a vertex that was there already, which is not ours to remove.
fpointrec *abInsertEndVertex(zyl::coveragerec *a_coverage, const ArcPick &a_pick,
                             const Pt3d &a_location, fpointrec *&a_inserted) {
    const int before = a_pick.arc->NumVertices();
    fpointrec *vertex =
        feInsertVertexOnArc(a_coverage, a_pick.arc, a_pick.segment, a_location, true);
    if (vertex && a_pick.arc->NumVertices() > before)
        a_inserted = vertex;
    return vertex;
}

void abRemoveInsertedVertices(zyl::coveragerec *a_coverage, fpointrec *a_first, fpointrec *a_last) {
    for (fpointrec *vertex : {a_first, a_last})
        if (vertex)
            feDeleteFeaturePoint(&a_coverage->nodelist, vertex, 'v', nullptr);
}

// The first and last points always stay; an interior point goes when an
// earlier interior point is exactly the same.
void abDropRepeatedInteriorPoints(std::vector<Pt3d> &a_points) {
    if (a_points.size() < 4)
        return;
    std::vector<Pt3d> kept{a_points.front()};
    for (size_t i = 1; i + 1 < a_points.size(); ++i)
        if (std::find(kept.begin() + 1, kept.end(), a_points[i]) == kept.end())
            kept.push_back(a_points[i]);
    kept.push_back(a_points.back());
    a_points.swap(kept);
}

} // namespace

namespace zyl {

EArcBuilder::EArcBuilder(std::optional<Pt2i> a_startPixel, coveragerec *a_coverage)
    : m_startPixel(a_startPixel), m_plugin(std::make_shared<ArcBuilderPlugin>()) {
    m_plugin->SetCoverage(a_coverage);
}

bool EArcBuilder::CheckEnds(coveragerec *a_coverage, int a_count, fpointrec *a_start,
                            fpointrec *a_end) {
    return feCheckNewArcEnds(a_coverage, a_count, a_start, a_end);
}

farcrec *EArcBuilder::BuildFromLine(const std::vector<Pt2i> &a_pixels, const ArcPicker &a_pickArc) {
    const size_t count = a_pixels.size();
    if (count < 2 || ((count == 2 || count == 3) && a_pixels.back() == a_pixels.front()))
        return nullptr;
    std::vector<Pt3d> points = m_plugin->Points();
    fpointrec *start = m_plugin->GetStartPoint();
    fpointrec *end = m_plugin->GetEndPoint();
    coveragerec *coverage = feCoverageOrActive(m_plugin->GetCoverage());
    if (points.size() < 2 || !coverage)
        return nullptr;

    fpointrec *insertedStart = nullptr, *insertedEnd = nullptr;
    if (!start && a_pickArc)
        if (const ArcPick pick = a_pickArc(a_pixels.front()); pick.arc)
            start = abInsertEndVertex(coverage, pick, points.front(), insertedStart);
    if (!end && a_pickArc)
        if (const ArcPick pick = a_pickArc(a_pixels.back()); pick.arc)
            end = abInsertEndVertex(coverage, pick, points.back(), insertedEnd);
    if (!CheckEnds(coverage, static_cast<int>(count), start, end)) {
        abRemoveInsertedVertices(coverage, insertedStart, insertedEnd);
        return nullptr;
    }

    abDropRepeatedInteriorPoints(points);
    const std::int32_t idsBefore = coverage->GetMaxNodeId();
    farcrec *arc = feNewArcFromPointVector(coverage, points);
    if (!arc) {
        abRemoveInsertedVertices(coverage, insertedStart, insertedEnd);
        return nullptr;
    }

    // The arc's end nodes are joined into the points they snapped to and keep
    // those points' ids; the remaining new nodes are numbered on from the
    // ids in use before, so ids taken by the temporary nodes (and by vertices
    // made nodes on the way) are given back and no id is used twice.
    if (end == start)
        end = nullptr;
    const bool firstKeepsId = start && start->node;
    const bool secondKeepsId = end && end->node;
    if (start)
        feJoinNewArcEnd(start, coverage, arc->node[0]);
    if (end)
        feJoinNewArcEnd(end, coverage, arc->node[1]);
    std::int32_t lastId = idsBefore;
    if (!firstKeepsId)
        arc->node[0]->node->id = ++lastId;
    if (!secondKeepsId && arc->node[1] != arc->node[0])
        arc->node[1]->node->id = ++lastId;
    coverage->SetMaxNodeId(lastId, true);

    if (a_pixels.back() == a_pixels.front())
        feMergeNodes(arc->node[0], arc->node[1], {});

    // The snapped points were absorbed into the arc's nodes: hand on the
    // nodes that stand in their place.
    m_plugin->SetCoverage(coverage);
    m_plugin->SetStartPoint(start ? arc->node[0] : nullptr);
    m_plugin->SetEndPoint(end ? arc->node[1] : nullptr);
    m_plugin->SetPoints(points);
    return arc;
}

} // namespace zyl

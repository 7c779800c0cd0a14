#include "source/Feature/ArcBetweenPoints.h"

#include "shared/feature/ArcEditing.h"
#include "shared/feature/coveragerec.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells no smaller than this keep the cell numbers of any coordinate in
// range when the tolerance is tiny.
constexpr double kSmallestNodeCell = 1e-6;

template <typename EndNode>
farcrec *feArcBetweenEndNodes(zyl::coveragerec *a_coverage, const Pt3d &a_from, const Pt3d &a_to,
                              EndNode &&a_endNode) {
    if (!a_coverage || gmEqualPointsXY(a_from, a_to, gmXyTol()))
        return nullptr;
    fpointrec *first = a_endNode(a_from);
    fpointrec *second = first ? a_endNode(a_to) : nullptr;
    if (!second)
        return nullptr;
    return feNewArcBetweenNodes(a_coverage, first, second);
}

fpointrec *feNewEndNode(zyl::coveragerec *a_coverage, const Pt3d &a_location) {
    fpointrec *node = nullptr;
    feNewFeaturePoint(a_coverage, node, 'n', &a_location);
    return node;
}

} // namespace

farcrec *feAddArcBetweenPoints(const Pt3d &a_from, const Pt3d &a_to) {
    zyl::coveragerec *coverage = feGetActiveCoverage();
    return feArcBetweenEndNodes(coverage, a_from, a_to, [coverage](const Pt3d &a_location) {
        // Lines are built end to end, so the node sought is mostly the newest.
        for (fpointrec *point = coverage->nodelist.tail; point; point = point->prev)
            if (point->node && gmEqualPointsXY(point->location, a_location, gmXyTol()))
                return point;
        return feNewEndNode(coverage, a_location);
    });
}

feArcsBetweenPoints::feArcsBetweenPoints(zyl::coveragerec &a_coverage)
    : m_coverage(a_coverage), m_cellSize(std::max(gmXyTol(), kSmallestNodeCell)) {
    for (fpointrec *point = a_coverage.nodelist.list; point; point = point->next)
        if (point->node)
            Remember(point);
}

farcrec *feArcsBetweenPoints::Add(const Pt3d &a_from, const Pt3d &a_to) {
    return feArcBetweenEndNodes(&m_coverage, a_from, a_to,
                                [this](const Pt3d &a_location) { return EndNode(a_location); });
}

std::size_t feArcsBetweenPoints::CellKeyHash::operator()(const CellKey &a_key) const {
    return std::hash<std::int64_t>()(a_key.first * 73856093 ^ a_key.second * 19349663);
}

feArcsBetweenPoints::CellKey feArcsBetweenPoints::CellOf(const Pt3d &a_location) const {
    return {static_cast<std::int64_t>(std::floor(a_location.x / m_cellSize)),
            static_cast<std::int64_t>(std::floor(a_location.y / m_cellSize))};
}

// The node nearest the tail of the list within the tolerance, as the walk
// of feAddArcBetweenPoints finds it. The cells are no smaller than the
// tolerance, so at most two a side can hold it.
fpointrec *feArcsBetweenPoints::EndNode(const Pt3d &a_location) {
    const double tol = gmXyTol();
    const CellKey low = CellOf({a_location.x - tol, a_location.y - tol, 0});
    const CellKey high = CellOf({a_location.x + tol, a_location.y + tol, 0});
    const PlacedNode *found = nullptr;
    for (std::int64_t i = low.first; i <= high.first; ++i)
        for (std::int64_t j = low.second; j <= high.second; ++j) {
            const auto cell = m_cells.find({i, j});
            if (cell == m_cells.end())
                continue;
            for (const PlacedNode &placed : cell->second)
                if ((!found || placed.first > found->first) && placed.second->node &&
                    gmEqualPointsXY(placed.second->location, a_location, tol))
                    found = &placed;
        }
    if (found)
        return found->second;
    fpointrec *node = feNewEndNode(&m_coverage, a_location);
    if (node)
        Remember(node);
    return node;
}

void feArcsBetweenPoints::Remember(fpointrec *a_node) {
    m_cells[CellOf(a_node->location)].emplace_back(m_placed++, a_node);
}

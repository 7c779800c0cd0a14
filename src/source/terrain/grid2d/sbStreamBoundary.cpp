#include "source/terrain/grid2d/sbStreamBoundary.h"

#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "source/Feature/CoverageAttFunctions.h"
#include "source/terrain/grid2d/fdGridPoints.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The unit vector to the left of the direction from `from` to `to`
// (the vertical unit vector crossed with it); zero for a point.
Pt3d LeftNormal(const Pt3d &from, const Pt3d &to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    return length > 0 ? Pt3d(-dy / length, dx / length, 0) : Pt3d();
}

constexpr double kVerticalSegmentSpan = 1e-5;
constexpr double kParallelSlopeDifference = 1e-4;

bool SameLocation(const Pt3d &a, const Pt3d &b) { return a.x == b.x && a.y == b.y; }

std::shared_ptr<simplenoderec> NodeAt(simplecoveragerec &coverage, const Pt3d &location) {
    for (const auto &node : coverage.nodes)
        if (SameLocation(node->location, location))
            return node;
    auto node = std::make_shared<simplenoderec>();
    node->location = location;
    coverage.nodes.push_back(node);
    return node;
}

bool StartsAt(const simplearcrec &arc, const simplenoderec &node) {
    return arc.startNode.get() == &node;
}

// The far end of the arc's first segment away from the node.
Pt3d FirstPointAway(const simplearcrec &arc, const simplenoderec &node) {
    if (arc.points.empty())
        return StartsAt(arc, node) ? arc.endNode->location : arc.startNode->location;
    return StartsAt(arc, node) ? arc.points.front() : arc.points.back();
}

// The side line's end slot at the node.
Pt3d &EndSlot(simplearcrec &sideLine, const simplearcrec &arc, const simplenoderec &node) {
    return StartsAt(arc, node) ? sideLine.points.front() : sideLine.points.back();
}

// The side of the arc on the left, or the right, when walking away from the
// node.
simplearcrec &OutwardSide(simplearcrec &arc, const simplenoderec &node, bool left) {
    return StartsAt(arc, node) == left ? *arc.leftSide : *arc.rightSide;
}

// Hides the interior points of the side line no farther from the node than
// its end point there.
void sbTrimSideAtNode(simplearcrec &sideLine, const simplearcrec &arc, const simplenoderec &node) {
    const double reach = gmXyDistance(EndSlot(sideLine, arc, node), node.location);
    for (int slot = 1; slot <= sideLine.pointCount; ++slot)
        if (gmXyDistance(sideLine.points[static_cast<std::size_t>(slot)], node.location) <= reach)
            sideLine.visible[static_cast<std::size_t>(slot)] = false;
}

} // namespace

void sbCollectChannelArcs(simplecoveragerec &coverage, const zyl::coveragerec *features) {
    if (!features)
        return;
    for (const farcrec *arc = features->arclist.list; arc; arc = arc->next) {
        if (!feIsChannelArc(arc) || !arc->node[0] || !arc->node[1])
            continue;
        auto simple = std::make_shared<simplearcrec>();
        simple->arc = arc;
        for (const fpointptrrec *vertex = arc->points; vertex; vertex = vertex->next)
            simple->points.push_back(vertex->fpoint->location);
        simple->pointCount = static_cast<int>(simple->points.size());
        coverage.arcs.push_back(std::move(simple));
    }
}

void sbLinkArcNodes(simplecoveragerec &coverage, simplearcrec &arc) {
    if (!arc.arc)
        return;
    arc.startNode = NodeAt(coverage, arc.arc->node[0]->location);
    arc.endNode = NodeAt(coverage, arc.arc->node[1]->location);
    arc.startNode->arcs.push_back(&arc);
    arc.endNode->arcs.push_back(&arc);
}

void sbMakeSideLines(simplearcrec &arc) {
    for (auto *side : {&arc.leftSide, &arc.rightSide}) {
        *side = std::make_shared<simplearcrec>();
        (*side)->points = arc.points;
        (*side)->pointCount = arc.pointCount;
        (*side)->startNode = arc.startNode;
        (*side)->endNode = arc.endNode;
        (*side)->arc = arc.arc;
    }
}

Pt3d sbOffsetCorner(const Pt3d &a, const Pt3d &b, const Pt3d &c, double offsetA, double offsetC) {
    const Pt3d shiftA = LeftNormal(a, b) * offsetA;
    const Pt3d shiftC = LeftNormal(b, c) * offsetC;
    // The two shifted lines, each through a point and along a direction.
    const Pt3d p1 = b + shiftA;
    const Pt3d d1 = b - a;
    const Pt3d p2 = b + shiftC;
    const Pt3d d2 = c - b;
    const bool vertical1 = std::fabs(d1.x) < kVerticalSegmentSpan;
    const bool vertical2 = std::fabs(d2.x) < kVerticalSegmentSpan;
    Pt3d corner;
    if (vertical1 && vertical2) {
        corner = b + LeftNormal(b, c) * ((offsetA + offsetC) / 2);
    } else if (vertical1) {
        corner = Pt3d(p1.x, p2.y + (p1.x - p2.x) * d2.y / d2.x);
    } else if (vertical2) {
        corner = Pt3d(p2.x, p1.y + (p2.x - p1.x) * d1.y / d1.x);
    } else {
        const double slope1 = d1.y / d1.x;
        const double slope2 = d2.y / d2.x;
        if (std::fabs(std::fabs(slope1) - std::fabs(slope2)) < kParallelSlopeDifference) {
            corner = b + LeftNormal(b, c) * ((offsetA + offsetC) / 2);
        } else {
            const double x = (p2.y - p1.y + slope1 * p1.x - slope2 * p2.x) / (slope1 - slope2);
            corner = Pt3d(x, p1.y + slope1 * (x - p1.x));
        }
    }
    corner.z = b.z;
    return corner;
}

void sbOffsetSideLine(const simplearcrec &arc, simplearcrec &sideLine, double d, int side) {
    const int n = arc.pointCount;
    sideLine.points.assign(static_cast<std::size_t>(n + 2), Pt3d());
    sideLine.visible.assign(static_cast<std::size_t>(n + 2), true);
    sideLine.pointCount = n;
    for (int i = 1; i <= n; ++i) {
        const Pt3d &vertex = arc.points[static_cast<std::size_t>(i - 1)];
        const Pt3d previous =
            i == 1 ? arc.startNode->location : arc.points[static_cast<std::size_t>(i - 2)];
        const Pt3d next = i == n ? arc.endNode->location : arc.points[static_cast<std::size_t>(i)];
        sideLine.points[static_cast<std::size_t>(i)] =
            side == 1 ? sbOffsetCorner(previous, vertex, next, d, d)
                      : sbOffsetCorner(next, vertex, previous, d, d);
    }
}

void sbDrapeSideLine(simplearcrec &sideLine, const fdgridframe *frame) {
    for (Pt3d &point : sideLine.points)
        point.z = fdElevationAtPoint(frame, point.x, point.y);
}

void sbOrderNodeArcs(simplenoderec &node) {
    if (node.arcs.size() < 2)
        return;
    const Pt3d first = FirstPointAway(*node.arcs.front(), node) - node.location;
    auto angle = [&](const simplearcrec *arc) {
        const Pt3d u = FirstPointAway(*arc, node) - node.location;
        const double turn =
            std::atan2(first.x * u.y - first.y * u.x, first.x * u.x + first.y * u.y);
        return turn < 0 ? turn + 2 * std::numbers::pi : turn;
    };
    std::stable_sort(
        node.arcs.begin() + 1, node.arcs.end(),
        [&](const simplearcrec *a, const simplearcrec *b) { return angle(a) < angle(b); });
}

void sbJoinNodeSides(simplenoderec &node) {
    const std::size_t k = node.arcs.size();
    if (k == 1) {
        simplearcrec &arc = *node.arcs.front();
        const Pt3d left = LeftNormal(node.location, FirstPointAway(arc, node)) * arc.halfWidth;
        // Outward left and right of the free end.
        EndSlot(OutwardSide(arc, node, true), arc, node) = node.location + left;
        EndSlot(OutwardSide(arc, node, false), arc, node) = node.location - left;
        return;
    }
    for (std::size_t i = 0; i < k; ++i) {
        simplearcrec &arc = *node.arcs[i];
        simplearcrec &before = *node.arcs[(i + k - 1) % k];
        // Arc i's right bank and the previous arc's left bank, outward.
        const Pt3d corner =
            sbOffsetCorner(FirstPointAway(arc, node), node.location, FirstPointAway(before, node),
                           arc.halfWidth, before.halfWidth);
        simplearcrec &rightBank = OutwardSide(arc, node, false);
        simplearcrec &leftBank = OutwardSide(before, node, true);
        EndSlot(rightBank, arc, node) = corner;
        EndSlot(leftBank, before, node) = corner;
        sbTrimSideAtNode(rightBank, arc, node);
        sbTrimSideAtNode(leftBank, before, node);
    }
}

void sbJoinAllNodes(simplecoveragerec &coverage) {
    for (const auto &node : coverage.nodes)
        if (!node->arcs.empty()) {
            sbOrderNodeArcs(*node);
            sbJoinNodeSides(*node);
        }
}

void sbBuildSides(simplecoveragerec &coverage, const fdgridframe *frame) {
    for (const auto &arc : coverage.arcs)
        sbLinkArcNodes(coverage, *arc);
    for (const auto &arc : coverage.arcs) {
        sbMakeSideLines(*arc);
        arc->halfWidth = sbStreamHalfWidth;
        sbOffsetSideLine(*arc, *arc->leftSide, arc->halfWidth, 1);
        sbOffsetSideLine(*arc, *arc->rightSide, arc->halfWidth, 2);
        sbDrapeSideLine(*arc->leftSide, frame);
        sbDrapeSideLine(*arc->rightSide, frame);
    }
    sbJoinAllNodes(coverage);
    // The end points are placed by the joins: they follow the surface too.
    for (const auto &arc : coverage.arcs)
        for (simplearcrec *side : {arc->leftSide.get(), arc->rightSide.get()})
            for (Pt3d *end : {&side->points.front(), &side->points.back()})
                end->z = fdElevationAtPoint(frame, end->x, end->y);
}

std::vector<std::pair<Pt3d, Pt3d>> sbSideLineSegments(const simplearcrec &sideLine) {
    std::vector<std::pair<Pt3d, Pt3d>> segments;
    const std::size_t slots = sideLine.points.size();
    if (sideLine.pointCount == 0) {
        if (slots >= 2)
            segments.emplace_back(sideLine.points[0], sideLine.points[1]);
        return segments;
    }
    // Hidden slots are passed over: the line goes on to the next shown one.
    std::size_t from = slots;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        if (!sideLine.visible[slot])
            continue;
        if (from < slots)
            segments.emplace_back(sideLine.points[from], sideLine.points[slot]);
        from = slot;
    }
    return segments;
}

bool sbNodeCap(const simplenoderec &node, std::pair<Pt3d, Pt3d> &cap) {
    if (node.arcs.size() != 1)
        return false;
    simplearcrec &arc = *node.arcs.front();
    if (!arc.leftSide || !arc.rightSide)
        return false;
    cap = {EndSlot(*arc.leftSide, arc, node), EndSlot(*arc.rightSide, arc, node)};
    return true;
}

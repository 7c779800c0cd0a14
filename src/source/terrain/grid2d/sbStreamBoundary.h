#pragma once

#include "zylng/geometry/Pt.h"

#include <memory>
#include <utility>
#include <vector>

struct farcrec;
struct fdgridframe;
namespace zyl {
class coveragerec;
}

// The banks of a GSSHA stream network shown on the 2-D grid: two side lines
// offset either side of every channel arc, joined where arcs meet, capped
// at free ends and draped on the grid's surface. They live in simplified
// copies of the coverage's arcs and nodes.

struct simplenoderec;

struct simplearcrec {
    // An arc's interior vertices; a side line's end points in slots 0 and
    // n + 1 and its offset interior points in 1 ... n.
    std::vector<Pt3d> points;
    // A side line's shown slots.
    std::vector<bool> visible;
    // n, the arc's interior vertices.
    int pointCount = 0;
    std::shared_ptr<simplenoderec> startNode;
    std::shared_ptr<simplenoderec> endNode;
    const farcrec *arc = nullptr;
    std::shared_ptr<simplearcrec> leftSide;
    std::shared_ptr<simplearcrec> rightSide;
    double halfWidth = 0;
};

struct simplenoderec {
    Pt3d location;
    // The arcs ending here, ordered around the node when joined; the
    // coverage owns them.
    std::vector<simplearcrec *> arcs;
};

struct simplecoveragerec {
    std::vector<std::shared_ptr<simplearcrec>> arcs;
    std::vector<std::shared_ptr<simplenoderec>> nodes;
};

// The banks' distance from the arc.
inline constexpr double sbStreamHalfWidth = 10.0;

// A simplified arc of every channel arc of the coverage, in its order.
void sbCollectChannelArcs(simplecoveragerec &coverage, const zyl::coveragerec *features);
// Links, offsets, drapes on the frame's surface and joins every arc's sides.
void sbBuildSides(simplecoveragerec &coverage, const fdgridframe *frame);
// The nodes at the arc's ends, found by location or made.
void sbLinkArcNodes(simplecoveragerec &coverage, simplearcrec &arc);
void sbMakeSideLines(simplearcrec &arc);
// The side line's interior points at distance d to side 1 (left of the
// arc's direction) or side 2 (right).
void sbOffsetSideLine(const simplearcrec &arc, simplearcrec &sideLine, double d, int side);
// The corner at B of the lines A-B and B-C each shifted to its left by its
// offset; B shifted by the mean offset when they are parallel.
Pt3d sbOffsetCorner(const Pt3d &a, const Pt3d &b, const Pt3d &c, double offsetA, double offsetC);
// Every point slot's z from the frame's surface.
void sbDrapeSideLine(simplearcrec &sideLine, const fdgridframe *frame);
// The node's arcs counterclockwise by the direction of their first segment
// away from it, from the first arc.
void sbOrderNodeArcs(simplenoderec &node);
// The side lines' end points at the node: caps at a free end, shared
// corners between neighbouring arcs elsewhere (hiding the interior points
// inside the junction).
void sbJoinNodeSides(simplenoderec &node);
void sbJoinAllNodes(simplecoveragerec &coverage);

// The segments a side line is drawn with: from each shown slot to the next
// shown one.
std::vector<std::pair<Pt3d, Pt3d>> sbSideLineSegments(const simplearcrec &sideLine);
// The cap across a free end: true and the line between the side lines' end
// points there.
bool sbNodeCap(const simplenoderec &node, std::pair<Pt3d, Pt3d> &cap);

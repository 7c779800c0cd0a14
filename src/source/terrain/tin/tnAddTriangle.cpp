#include "source/terrain/tin/tnAddTriangle.h"

#include "shared/general/gen_messages.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seDragSelectionBox.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnEditTools.h"
#include "zylng/geometry/geoms.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// The part of the clockwise triangle inside the clockwise triangle `within`
// whose edges are moved inwards by the tolerance, as a polygon.
std::vector<Pt2d> atClipInside(const trianglerec *triangle, const trianglerec *within, double tol) {
    std::vector<Pt2d> polygon;
    for (int i = 0; i < 3; ++i) {
        const vertexrec *v = trCorner(const_cast<trianglerec *>(triangle), i);
        polygon.emplace_back(v->x, v->y);
    }
    for (int i = 0; i < 3 && !polygon.empty(); ++i) {
        const vertexrec *a = trCorner(const_cast<trianglerec *>(within), i);
        const vertexrec *b = trCorner(const_cast<trianglerec *>(within), (i + 1) % 3);
        const double length = std::hypot(b->x - a->x, b->y - a->y);
        if (length <= tol)
            return {};
        // Depth on the inner (right) side of a -> b beyond the tolerance.
        const auto depth = [&](const Pt2d &p) {
            return -((b->x - a->x) * (p.y - a->y) - (b->y - a->y) * (p.x - a->x)) / length - tol;
        };
        std::vector<Pt2d> kept;
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            const Pt2d &p = polygon[k];
            const Pt2d &q = polygon[(k + 1) % polygon.size()];
            const double dp = depth(p), dq = depth(q);
            if (dp >= 0)
                kept.push_back(p);
            if ((dp >= 0) != (dq >= 0)) {
                const double t = dp / (dp - dq);
                kept.emplace_back(p.x + t * (q.x - p.x), p.y + t * (q.y - p.y));
            }
        }
        polygon = std::move(kept);
    }
    return polygon;
}

double atArea(const std::vector<Pt2d> &polygon) {
    double twice = 0;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const Pt2d &p = polygon[k];
        const Pt2d &q = polygon[(k + 1) % polygon.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2;
}

bool atInteriorsMeet(const trianglerec *first, const trianglerec *second) {
    const double tol = gmXyTol();
    return atArea(atClipInside(first, second, tol)) > tol * tol;
}

void atDiscard(tinrecord &tin, trianglerec *&triangle, const char *message) {
    gnShowMessage(gnMessageInformation, message, false);
    trDeleteTriangle(tin.triangles, triangle);
}

} // namespace

bool trOverlapsExistingTriangle(const trianglelist &list, const trianglerec *triangle) {
    for (trianglerec *other = list.head; other; other = other->next)
        if (other != triangle && atInteriorsMeet(triangle, other)) {
            seSetHighlightedTriangle(other);
            return true;
        }
    return false;
}

trianglerec *tnAddTriangleFromVertices(tinrecord &tin, vertexrec *a, vertexrec *b, vertexrec *c) {
    trianglerec *triangle = nullptr;
    trNewTriangle(tin.triangles, triangle, &tin);
    if (!triangle)
        return nullptr;
    triangle->corner0 = a;
    triangle->corner1 = b;
    triangle->corner2 = c;
    const double area = trSignedArea(triangle);
    if (std::fabs(area) < 10 * gmXyTol()) {
        atDiscard(tin, triangle, "error: triangle would have zero area");
        return nullptr;
    }
    if (area < 0)
        std::swap(triangle->corner1, triangle->corner2);
    if (trOverlapsExistingTriangle(tin.triangles, triangle)) {
        atDiscard(tin, triangle, "error: overlapping triangles");
        return nullptr;
    }
    tnAddTriangleAdjacency(triangle);
    return triangle;
}

void tnCreateTriangleInBox(const Pt2i &start) {
    tinrecord *tin = tnGetActiveTin();
    if (!tin || !tin->vertices.head)
        return;
    seClearAllSelections(false);
    Pt2i lower, upper;
    seDragSelectionBox(start, lower, upper);
    if (seIsClickBox(lower, upper)) {
        gnBeep();
        return;
    }
    std::vector<vertexrec *> inside;
    for (vertexrec *v = tin->vertices.head; v && inside.size() < 4; v = v->next) {
        double sx = 0, sy = 0;
        vwWorldToScreen(Pt3d(v->x, v->y, v->z), sx, sy);
        const long x = std::lround(sx), y = std::lround(sy);
        if (x >= lower.x && x <= upper.x && y >= lower.y && y <= upper.y)
            inside.push_back(v);
    }
    if (inside.size() != 3) {
        gnBeep();
        return;
    }
    if (tnAddTriangleFromVertices(*tin, inside[0], inside[1], inside[2]))
        tnFinishTinEdit(tin);
}

#include "source/terrain/tin/bkBreaklines.h"

#include "Shared1/settings/SettingsAccess.h"
#include "shared/general/gen_messages.h"
#include "source/display/seClearAllSelections.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/bkEdgeTable.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnEditTools.h"
#include "source/terrain/tin/tnInsertVertex.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/vrVertexDatasets.h"
#include "zylng/geometry/geoms.h"
#include "zylng/geometry/gmSegmentIntersection.h"

#include <functional>
#include <iterator>
#include <string>

namespace {

// A vertex lies on a breakline's line within the plane-geometry tolerance.
constexpr double kBkOnLineTolerance = 1e-9;

Pt3d bkPoint(const vertexrec *v) { return Pt3d(v->x, v->y, v->z); }

int bkCornerIndex(trianglerec *triangle, const vertexrec *vertex) {
    for (int i = 0; i < 3; ++i)
        if (trCorner(triangle, i) == vertex)
            return i;
    return -1;
}

bool bkOnLine(const vertexrec *v, const vertexrec *s, const vertexrec *e) {
    return gmPointOnLineWithTol(bkPoint(s), bkPoint(e), v->x, v->y, kBkOnLineTolerance);
}

// Whether s-e meets a-b (both taken inclusive); the meeting point gets the
// z of a-b there.
bool bkSegmentCrosses(const vertexrec *s, const vertexrec *e, const vertexrec *a,
                      const vertexrec *b, Pt3d &point) {
    double zOnSegment = 0;
    return gmIntersectLineSegmentsWithTol(bkPoint(s), bkPoint(e), bkPoint(a), bkPoint(b), &point.x,
                                          &point.y, &zOnSegment, &point.z, gmXyTol()) == 1;
}

// The walk along a segment from triangle to triangle across the edges it
// crosses. Each crossed edge runs from `a` to `b` in the triangle left
// behind.
class bkSegmentWalk {
  public:
    enum Step { Crossed, Arrived, Lost };

    bkSegmentWalk(vertexrec *a_from, vertexrec *a_to) : m_from(a_from), m_to(a_to) {}

    // The first triangle of `from` whose edge opposite it is crossed.
    Step Start() {
        for (const trianglenode *node = m_from->triangles; node; node = node->next) {
            trianglerec *triangle = node->triangle;
            const int corner = bkCornerIndex(triangle, m_from);
            if (TryEdge(triangle, (corner + 1) % 3))
                return Crossed;
        }
        return Lost;
    }

    // Into the triangle beyond the crossed edge: Arrived when its third
    // corner is `to`, else across the first of its other edges crossed.
    Step Advance() {
        trianglerec *beyond = vrFindTriangleWithEdge(b, a);
        if (!beyond)
            return Lost;
        const int shared = bkCornerIndex(beyond, b);
        if (trCorner(beyond, (shared + 2) % 3) == m_to)
            return Arrived;
        for (int k = 1; k <= 2; ++k)
            if (TryEdge(beyond, (shared + k) % 3))
                return Crossed;
        return Lost;
    }

    vertexrec *a = nullptr;
    vertexrec *b = nullptr;
    Pt3d point;

  private:
    bool TryEdge(trianglerec *a_triangle, int a_edge) {
        vertexrec *first = trCorner(a_triangle, a_edge);
        vertexrec *second = trCorner(a_triangle, (a_edge + 1) % 3);
        if (!bkSegmentCrosses(m_from, m_to, first, second, point))
            return false;
        a = first;
        b = second;
        return true;
    }

    vertexrec *m_from;
    vertexrec *m_to;
};

// Walks one segment; answers the vertex on its line to insert after `s`
// (none when the walk arrived), and sets `lost` when it left the triangles.
vertexrec *bkVertexOnSegment(vertexrec *s, vertexrec *e, bool &lost) {
    bkSegmentWalk walk(s, e);
    lost = false;
    for (bkSegmentWalk::Step step = walk.Start(); step != bkSegmentWalk::Arrived;
         step = walk.Advance()) {
        if (step == bkSegmentWalk::Lost) {
            lost = true;
            return nullptr;
        }
        if (bkOnLine(walk.a, s, e))
            return walk.a;
        if (bkOnLine(walk.b, s, e))
            return walk.b;
    }
    return nullptr;
}

bool bkIsEdge(const vertexrec *s, const vertexrec *e) { return s == e || vrAreNeighbours(s, e); }

// Replaces the corner `from` of the triangle by `to`, keeping the corner's
// place and so the clockwise order.
void bkReplaceCorner(trianglerec *triangle, const vertexrec *from, vertexrec *to) {
    trCorner(triangle, bkCornerIndex(triangle, from)) = to;
}

trianglerec *bkNewTriangleLike(tinrecord &tin, const trianglerec *source, vertexrec *a,
                               vertexrec *b, vertexrec *c) {
    trianglerec *triangle = tnNewLinkedTriangle(tin.triangles, &tin, a, b, c);
    if (triangle)
        triangle->drainage = source->drainage;
    return triangle;
}

// Splits the edge a-b at the new vertex p: four triangles instead of two.
bool bkSplitEdgeAt(tinrecord &tin, vertexrec *a, vertexrec *b, vertexrec *p) {
    trianglerec *first = vrFindTriangleWithEdge(a, b);
    trianglerec *second = vrFindTriangleWithEdge(b, a);
    if (!first || !second)
        return false;
    vertexrec *s = trCorner(first, (bkCornerIndex(first, b) + 1) % 3);
    vertexrec *q = trCorner(second, (bkCornerIndex(second, a) + 1) % 3);
    tnRemoveTriangleAdjacency(first);
    tnRemoveTriangleAdjacency(second);
    // (a, b, s) becomes (a, p, s); (b, a, q) becomes (p, a, q).
    bkReplaceCorner(first, b, p);
    bkReplaceCorner(second, b, p);
    tnAddTriangleAdjacency(first);
    tnAddTriangleAdjacency(second);
    return bkNewTriangleLike(tin, first, p, b, s) && bkNewTriangleLike(tin, second, p, q, b);
}

// The first vertex in list order, other than a and b, that encroaches on
// a-b without lying on its line.
vertexrec *bkFirstEncroachingVertex(const vertexset &vertices, const vertexrec *a,
                                    const vertexrec *b) {
    for (vertexrec *v = vertices.head; v; v = v->next)
        if (v != a && v != b && bkIsVertexEncroaching(v, a, b) && !bkOnLine(v, a, b))
            return v;
    return nullptr;
}

// The foot of the perpendicular from v to the line a-b, its z linear along
// a-b.
Pt3d bkFootOnBreakline(const vertexrec *v, const vertexrec *a, const vertexrec *b) {
    const double dx = b->x - a->x;
    const double dy = b->y - a->y;
    const double t = ((v->x - a->x) * dx + (v->y - a->y) * dy) / (dx * dx + dy * dy);
    return Pt3d(a->x + t * dx, a->y + t * dy, a->z + t * (b->z - a->z));
}

void bkWarnCannotProcess() { gnShowMessage(gnMessageWarning, "Cannot process breakline.", false); }

// Pre-processes the breakline, then forces each segment that is not yet an
// edge; answers the segments left unforced.
int bkForceSegments(bkBreakline &breakline, bool &error,
                    const std::function<bool(vertexrec *, vertexrec *)> &force) {
    if (breakline.size() < 2)
        return 0;
    bkPreProcessBreaklineForSwapping(breakline, error);
    if (error) {
        bkWarnCannotProcess();
        return 0;
    }
    int unforced = 0;
    for (auto at = breakline.begin(); std::next(at) != breakline.end(); ++at)
        if (!bkIsEdge(*at, *std::next(at)) && !force(*at, *std::next(at)))
            ++unforced;
    return unforced;
}

int bkBreaklineMethodSetting() {
    int method = bkSubdivide;
    if (!stLookupSetting("TINS", "g_breaklinemethod", method))
        method = bkSubdivide;
    return method;
}

} // namespace

void bkPreProcessBreaklineForSwapping(bkBreakline &breakline, bool &error) {
    error = false;
    for (auto at = breakline.begin(); at != breakline.end() && std::next(at) != breakline.end();
         ++at) {
        vertexrec *s = *at;
        vertexrec *e = *std::next(at);
        if (bkIsEdge(s, e))
            continue;
        bool lost = false;
        if (vertexrec *onLine = bkVertexOnSegment(s, e, lost))
            breakline.insert(std::next(at), onLine);
        else if (lost) {
            error = true;
            return;
        }
    }
}

bkCrossingNode *bkListCrossedEdges(vertexrec *from, vertexrec *to) {
    bkCrossingNode *head = nullptr;
    bkSegmentWalk walk(from, to);
    for (bkSegmentWalk::Step step = walk.Start(); step == bkSegmentWalk::Crossed;
         step = walk.Advance()) {
        bkCrossingNode *node = bkTakeNode();
        node->endA = walk.a;
        node->endB = walk.b;
        node->x = walk.point.x;
        node->y = walk.point.y;
        node->z = walk.point.z;
        node->next = head;
        head = node;
    }
    return head;
}

bool bkSwapCrossedEdges(vertexrec *from, vertexrec *to) {
    bkCrossingNode *head = bkListCrossedEdges(from, to);
    while (head) {
        bool swappedAny = false;
        for (bkCrossingNode **link = &head; *link;) {
            bkCrossingNode *node = *link;
            trianglerec *first = vrFindTriangleWithEdge(node->endA, node->endB);
            trianglerec *second = vrFindTriangleWithEdge(node->endB, node->endA);
            if (!first || !second || tnSwapDiagonalIfConvex(first, second) != 0) {
                link = &node->next;
                continue;
            }
            swappedAny = true;
            vertexrec *c = nullptr;
            vertexrec *d = nullptr;
            trSharedEdgeCorners(first, second, c, d);
            Pt3d point;
            if (c != from && c != to && d != from && d != to &&
                bkSegmentCrosses(from, to, c, d, point)) {
                node->endA = c;
                node->endB = d;
                link = &node->next;
            } else {
                *link = node->next;
                bkReleaseNode(node);
            }
        }
        if (!swappedAny) {
            bkReleaseCrossingList(head);
            return false;
        }
    }
    return true;
}

bool bkSplitCrossedEdges(tinrecord &tin, vertexrec *from, vertexrec *to) {
    bkCrossingNode *head = bkListCrossedEdges(from, to);
    bool forced = head != nullptr;
    for (const bkCrossingNode *node = head; node; node = node->next) {
        const Pt3d at(node->x, node->y, node->z);
        vertexrec *crossing = nullptr;
        vrNewVertex(tin.vertices, crossing, &tin, true, &at);
        if (!crossing || !bkSplitEdgeAt(tin, node->endA, node->endB, crossing))
            forced = false;
    }
    bkReleaseCrossingList(head);
    return forced;
}

bool bkIsVertexEncroaching(const vertexrec *v, const vertexrec *a, const vertexrec *b) {
    const double centreX = (a->x + b->x) / 2;
    const double centreY = (a->y + b->y) / 2;
    const double radius = gmXyDistance(a->x, a->y, b->x, b->y) / 2;
    return gmXyDistance(v->x, v->y, centreX, centreY) <= radius + gmXyTol();
}

int bkProcessBreaklineBySwapping(bkBreakline &breakline, bool &error) {
    return bkForceSegments(breakline, error, bkSwapCrossedEdges);
}

int bkProcessBreakline(tinrecord &tin, bkBreakline &breakline, bool &error) {
    return bkForceSegments(breakline, error, [&tin](vertexrec *from, vertexrec *to) {
        return bkSplitCrossedEdges(tin, from, to);
    });
}

int bkProcessBreaklineBySubdividing(tinrecord &tin, bkBreakline &breakline) {
    int unforced = 0;
    if (breakline.size() < 2)
        return 0;
    for (auto at = breakline.begin(); std::next(at) != breakline.end();) {
        vertexrec *a = *at;
        vertexrec *b = *std::next(at);
        if (bkIsEdge(a, b)) {
            ++at;
            continue;
        }
        const vertexrec *encroaching = bkFirstEncroachingVertex(tin.vertices, a, b);
        vertexrec *foot = nullptr;
        if (encroaching) {
            const Pt3d footAt = bkFootOnBreakline(encroaching, a, b);
            vrNewVertex(tin.vertices, foot, &tin, true, &footAt);
        }
        if (!foot) {
            ++unforced;
            ++at;
            continue;
        }
        trianglerec *holding = tnGetLastFoundTriangle(tin.triangles);
        bool outside = true;
        tnFindTriangle(tin.triangles, holding, foot->x, foot->y, outside);
        if (!outside)
            tnInsertVertexAndOptimize(tin.vertices, tin.triangles, foot, holding, false, &tin);
        // The segment a-foot is looked at again.
        breakline.insert(std::next(at), foot);
    }
    return unforced;
}

void bkAddSelectedBreaklines() {
    tinrecord *tin = tnGetActiveTin();
    if (seVertexStrings().empty()) {
        gnShowMessage(gnMessageInformation, "You must select one or more vertex strings first.",
                      false);
        return;
    }
    if (!tin)
        return;
    tnFreeTinContours(tin);
    for (bkBreakline &breakline : seVertexStrings()) {
        bool error = false;
        bkProcessBreaklineBySwapping(breakline, error);
    }
}

void bkInsertBreaklinesCommand() {
    tinrecord *tin = tnGetActiveTin();
    if (!tin)
        return;
    if (seVertexStrings().empty()) {
        gnShowMessage(gnMessageInformation, "You must select one or more vertex strings first.",
                      false);
        return;
    }
    const int method = bkBreaklineMethodSetting();
    int unforced = 0;
    for (bkBreakline &breakline : seVertexStrings()) {
        if (breakline.size() < 2)
            continue;
        bool error = false;
        if (method == bkSubdivide)
            unforced += bkProcessBreaklineBySubdividing(*tin, breakline);
        else if (method == bkSwap)
            unforced += bkProcessBreaklineBySwapping(breakline, error);
        else if (method == bkSplit)
            unforced += bkProcessBreakline(*tin, breakline, error);
    }
    vrAssignUniqueVertexIds(tin->vertices);
    tin->vertices.numberingCurrent = 1;
    vrBuildVertexElevationFunction(tin->vertices, tin->vertices.scalarDatasets, tin, nullptr);
    seClearAllSelections();
    tnFinishTinEdit(tin);
    // Segments that stayed non-edges are not passed over as success.
    if (unforced > 0)
        gnShowMessage(gnMessageWarning,
                      std::to_string(unforced) +
                          (unforced == 1 ? " breakline segment" : " breakline segments") +
                          " could not be forced into the TIN.",
                      false);
}

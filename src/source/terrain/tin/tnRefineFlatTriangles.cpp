#include "source/terrain/tin/tnRefineFlatTriangles.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnProgressBar.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/dpDisplayFlags.h"
#include "source/scatter/inInterpolation.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnCorrectFlatEdges.h"
#include "source/terrain/tin/tnInsertVertex.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/tnRecordLists.h"
#include "source/terrain/tin/vrVertexDatasets.h"
#include "zylng/geometry/geoms.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double kSliverRatio = 0.97;
constexpr double kSliverWeight = 1.01;

bool rfIsCandidate(const trianglerec *t) { return trIsFlat(t) && !trIsDesignatedFlat(t); }

bool rfHasCorner(const trianglerec *t, const vertexrec *v) {
    return t->corner0 == v || t->corner1 == v || t->corner2 == v;
}

double rfDeviation(const tnRefinementState &state, const trianglerec *t) {
    return state.records.at(t).maxDeviation;
}

// Puts the triangle back into the list after `after`, or at the head when
// that is null, keeping the tail.
void rfLinkAfter(tnRefinementState &state, trianglerec *t, trianglerec *after) {
    if (after == t)
        return;
    trianglerec *&head = state.tin.triangles.head;
    if (state.tail == t)
        state.tail = t->prev;
    tnUnlinkRecord(head, t);
    if (!after) {
        tnLinkAtHead(head, t);
    } else {
        t->prev = after;
        t->next = after->next;
        if (after->next)
            after->next->prev = t;
        after->next = t;
    }
    if (!t->next)
        state.tail = t;
}

// The directed edges opposite the vertex in the triangles around it.
std::vector<std::pair<vertexrec *, vertexrec *>> rfOuterEdges(vertexrec *vertex) {
    std::vector<std::pair<vertexrec *, vertexrec *>> edges;
    for (const trianglenode *node = vertex->triangles; node; node = node->next)
        for (int k = 0; k < 3; ++k) {
            vertexrec *from = trCorner(node->triangle, k);
            vertexrec *to = trCorner(node->triangle, (k + 1) % 3);
            if (from != vertex && to != vertex)
                edges.emplace_back(from, to);
        }
    return edges;
}

void rfReplaceCorner(trianglerec *t, int corner, vertexrec *by) {
    tnRemoveTriangleAdjacency(t);
    trCorner(t, corner) = by;
    tnAddTriangleAdjacency(t);
}

} // namespace

bool trIsBoundarySliver(const trianglerec *triangle, int edge) {
    auto *t = const_cast<trianglerec *>(triangle);
    const auto length = [t](int i) {
        const vertexrec *a = trCorner(t, i % 3), *b = trCorner(t, (i + 1) % 3);
        return std::hypot(a->x - b->x, a->y - b->y);
    };
    const double others = length(edge + 1) + length(edge + 2);
    return others > 0 && length(edge) / others >= kSliverRatio;
}

void trComputeDeviation(const trianglerec *triangle, double &maxDeviation, double &x, double &y,
                        double &z, int &edge) {
    auto *t = const_cast<trianglerec *>(triangle);
    tinrecord *tin = tnGetActiveTin();
    int r = -1;
    for (int i = 0; i < 3; ++i)
        if (!trGetNeighbour(t, i))
            r = i;
    const bool sliver = r >= 0 && trIsBoundarySliver(t, r);
    r = r < 0 ? 0 : r;
    const Pt3d c[3] = {Pt3d(t->corner0->x, t->corner0->y, 0), Pt3d(t->corner1->x, t->corner1->y, 0),
                       Pt3d(t->corner2->x, t->corner2->y, 0)};
    // The quarter-lattice samples, edge r's first, with their edge index.
    std::vector<std::pair<Pt3d, int>> samples;
    for (const int k : {r, (r + 1) % 3, (r + 2) % 3})
        for (const double s : {0.25, 0.5, 0.75})
            samples.emplace_back(c[k] * (1 - s) + c[(k + 1) % 3] * s, k);
    for (int k = 0; k < 3; ++k)
        samples.emplace_back((c[k] * 2 + c[(k + 1) % 3] + c[(k + 2) % 3]) / 4, -1);

    maxDeviation = 0;
    x = samples.front().first.x;
    y = samples.front().first.y;
    z = 0;
    edge = r;
    bool zTaken = false;
    for (const auto &[point, sampleEdge] : samples) {
        bool failed = false;
        const double surface =
            inInterpolateIdw(point.x, point.y, tin->vertices, tin->triangles, failed);
        if (!zTaken) {
            z = surface;
            zTaken = true;
        }
        const double deviation = std::fabs(inPlaneZ(t, point.x, point.y) - surface);
        if (deviation <= maxDeviation)
            continue;
        maxDeviation = deviation;
        if (!sliver || sampleEdge == r) {
            x = point.x;
            y = point.y;
            z = surface;
            edge = sampleEdge;
        }
    }
    if (sliver)
        maxDeviation *= kSliverWeight;
}

void trResortByDeviation(trianglerec *triangle, tnRefinementState &state) {
    const double deviation = rfDeviation(state, triangle);
    const auto smaller = [&](const trianglerec *t) {
        return t && state.HasRecord(t) && rfDeviation(state, t) < deviation;
    };
    const auto larger = [&](const trianglerec *t) {
        return t && state.HasRecord(t) && rfDeviation(state, t) > deviation;
    };
    if (smaller(triangle->prev)) {
        trianglerec *before = triangle->prev;
        while (smaller(before))
            before = before->prev;
        rfLinkAfter(state, triangle, before);
    } else if (larger(triangle->next)) {
        trianglerec *after = triangle->next;
        while (larger(after->next))
            after = after->next;
        rfLinkAfter(state, triangle, after);
    }
}

void trUpdateDeviation(trianglerec *triangle, tnRefinementState &state) {
    auto found = state.records.find(triangle);
    if (found == state.records.end())
        return;
    trDeviationRecord record;
    if (rfIsCandidate(triangle)) {
        trComputeDeviation(triangle, record.maxDeviation, record.x, record.y, record.z,
                           record.edge);
        if (record.maxDeviation < gmZTol())
            record = {};
    }
    found->second = record;
    trResortByDeviation(triangle, state);
}

void tnOptimizeForRefinement(trianglerec *triangle, trianglerec *neighbour, bool &swapped,
                             tnRefinementState &state) {
    if (!triangle || !neighbour)
        return;
    const int e = trEdgeIndexOfNeighbour(triangle, neighbour);
    if (e < 0)
        return;
    // triangle (q, p, x) and neighbour (p, q, o) share p-q.
    vertexrec *q = trCorner(triangle, e);
    vertexrec *p = trCorner(triangle, (e + 1) % 3);
    int j = 0;
    while (trCorner(neighbour, j) != p)
        ++j;
    vertexrec *o = trCorner(neighbour, (j + 2) % 3);
    if (!tnIsInCircumcircle(triangle, neighbour, (j + 2) % 3))
        return;
    vertexrec *x = trCorner(triangle, (e + 2) % 3);
    rfReplaceCorner(triangle, e, o);
    rfReplaceCorner(neighbour, j, x);
    swapped = true;
    trUpdateDeviation(triangle, state);
    trUpdateDeviation(neighbour, state);
    // Now (o, p, x) and (x, q, o): the edges that came from the neighbour.
    tnOptimizeForRefinement(triangle, vrFindTriangleWithEdge(p, o), swapped, state);
    tnOptimizeForRefinement(neighbour, vrFindTriangleWithEdge(o, q), swapped, state);
}

void tnSplitForRefinement(vertexrec *vertex, trianglerec *triangle, int edge,
                          tnRefinementState &state) {
    tinrecord &tin = state.tin;
    trianglerec *neighbour = edge >= 0 ? trGetNeighbour(triangle, edge) : nullptr;
    const vertexrec *cut[3] = {triangle->corner0, triangle->corner1, triangle->corner2};
    const auto cutFromTriangle = [&cut](const trianglerec *t) {
        int shared = 0;
        for (int i = 0; i < 3; ++i)
            shared += rfHasCorner(t, cut[i]);
        return shared == 2;
    };
    tnInsertVertexInTriangle(tin.vertices, tin.triangles, vertex, triangle, false, &tin);
    std::vector<trianglerec *> made;
    for (const trianglenode *node = vertex->triangles; node; node = node->next)
        if (node->triangle != triangle && node->triangle != neighbour)
            made.push_back(node->triangle);
    for (trianglerec *t : made) {
        const bool onBoundary = edge >= 0 && !neighbour;
        const trianglerec *from = cutFromTriangle(t) ? triangle : neighbour;
        const bool recorded = onBoundary ? rfIsCandidate(t) : from && state.HasRecord(from);
        if (recorded)
            state.records[t] = state.records.at(from ? from : triangle);
        else
            rfLinkAfter(state, t, state.tail);
    }
    trUpdateDeviation(triangle, state);
    trUpdateDeviation(neighbour, state);
    for (trianglerec *t : made)
        trUpdateDeviation(t, state);
    for (const auto &[from, to] : rfOuterEdges(vertex)) {
        bool swapped = false;
        tnOptimizeForRefinement(vrFindTriangleWithEdge(from, to), vrFindTriangleWithEdge(to, from),
                                swapped, state);
    }
}

void tnRefineAtWorstTriangle(tnRefinementState &state) {
    tinrecord &tin = state.tin;
    trianglerec *worst = tin.triangles.head;
    const trDeviationRecord record = state.records.at(worst);
    vertexrec *vertex = nullptr;
    const Pt3d location(record.x, record.y, record.z);
    vrNewVertex(tin.vertices, vertex, &tin, true, &location);
    if (!vertex) {
        // A vertex already stands there: the triangle cannot be refined.
        state.records[worst] = {};
        trResortByDeviation(worst, state);
        return;
    }
    vertex->activeValue = record.z;
    tnSplitForRefinement(vertex, worst, record.edge, state);
    std::vector<trianglerec *> around;
    for (const trianglenode *node = vertex->triangles; node; node = node->next)
        around.push_back(node->triangle);
    for (trianglerec *t : around)
        trUpdateDeviation(t, state);
    inComputeQuadraticAtPoint(tin.vertices, vertex, 1);
}

void tnRefineFlatTriangles() {
    tinrecord *tin = tnGetActiveTin();
    if (!tin)
        return;
    InterpolationSettings &settings = inSettings();
    settings.allVertices = false;
    bool detached = false;
    for (vertexrec *v = tin->vertices.head; v; v = v->next) {
        v->activeValue = v->z;
        v->locked = 1;
        detached = detached || !v->triangles;
    }
    if (detached && settings.searchSetting == 1) {
        gnShowMessage(gnMessageInformation,
                      "Can't use local search method when detatched nodes exist", false);
        settings.allVertices = true;
        return;
    }
    inComputeQuadraticsUsingLeastSquares(tin->vertices, settings.nearestPoints);
    const int savedMethod = settings.method, savedVariant = settings.variant;
    settings.method = 1;
    settings.variant = 0;
    const auto restoreSettings = [&settings, savedMethod, savedVariant] {
        settings.method = savedMethod;
        settings.variant = savedVariant;
        settings.allVertices = true;
    };
    if (!tin->triangles.head) {
        gnShowMessage(gnMessageInformation, "you must have a valid triangulation.", false);
        restoreSettings();
        fnActiveFunctionChanged(0, 0, tin, nullptr);
        return;
    }

    tnRefinementState state{*tin, {}, nullptr};
    std::vector<trianglerec *> candidates;
    for (trianglerec *t = tin->triangles.head; t; t = t->next)
        if (rfIsCandidate(t))
            candidates.push_back(t);
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        state.records[*it] = {};
        tnUnlinkRecord(tin->triangles.head, *it);
        tnLinkAtHead(tin->triangles.head, *it);
    }
    for (trianglerec *t = tin->triangles.head; t; t = t->next)
        state.tail = t;

    {
        constexpr char kDeviationText[] = "Computing triangle deviations...";
        gnProgressBar progress;
        progress.Begin(kDeviationText, 0.01, 0, 1);
        std::vector<trianglerec *> all;
        for (trianglerec *t = tin->triangles.head; t; t = t->next)
            all.push_back(t);
        for (std::size_t done = 0; done < all.size(); ++done) {
            trUpdateDeviation(all[done], state);
            progress.Update(static_cast<double>(done + 1) / static_cast<double>(all.size()));
        }
    }
    while (state.HasRecord(tin->triangles.head) && rfDeviation(state, tin->triangles.head) != 0)
        tnRefineAtWorstTriangle(state);
    state.records.clear();

    vrAssignUniqueVertexIds(tin->vertices);
    tin->vertices.numberingCurrent = 1;
    vrBuildVertexElevationFunction(tin->vertices, tin->vertices.scalarDatasets, tin, nullptr);
    tnCorrectFlatEdges();
    dpSetDisplayFlag(97, true);
    SetProjectModifiedFlag(1, true);
    RequestGraphicsRefresh();
    restoreSettings();
    vrAssignUniqueVertexIds(tin->vertices);
    vrBuildVertexElevationFunction(tin->vertices, tin->vertices.scalarDatasets, tin, nullptr);
    fnActiveFunctionChanged(0, 0, tin, nullptr);
}

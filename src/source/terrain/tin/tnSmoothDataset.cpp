#include "source/terrain/tin/tnSmoothDataset.h"

#include "Shared1/feedback/BusySignal.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/general/gen_messages.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnBoundaryVertices.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/vrVertexDatasets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace {

constexpr double kSmoothMaxChange = 0.5;
constexpr double kSmoothRelaxation = 0.8;
constexpr int kSmoothNeighbourCount = 8;

// Vertices sharing an edge with the vertex, not across designated flats.
void sdEdgeNeighbours(const vertexrec *vertex, std::vector<vertexrec *> &out) {
    for (const trianglenode *node = vertex->triangles; node; node = node->next) {
        if (trIsDesignatedFlat(node->triangle))
            continue;
        for (int i = 0; i < 3; ++i) {
            vertexrec *corner = trCorner(node->triangle, i);
            if (corner != vertex && std::find(out.begin(), out.end(), corner) == out.end())
                out.push_back(corner);
        }
    }
}

struct sdNeighbour {
    const vertexrec *vertex;
    double distanceSquared;
};

// The vertex and its nearest vertices reached across edges, nearest first:
// rings are added until enough are known, then the nearest are kept.
std::vector<sdNeighbour> sdNearestAcrossEdges(const vertexrec *vertex, std::size_t wanted) {
    std::vector<const vertexrec *> reached{vertex};
    std::unordered_set<const vertexrec *> seen{vertex};
    std::size_t ringStart = 0;
    while (reached.size() < wanted && ringStart < reached.size()) {
        const std::size_t ringEnd = reached.size();
        std::vector<vertexrec *> around;
        for (std::size_t i = ringStart; i < ringEnd; ++i)
            sdEdgeNeighbours(reached[i], around);
        for (vertexrec *v : around)
            if (seen.insert(v).second)
                reached.push_back(v);
        ringStart = ringEnd;
    }
    std::vector<sdNeighbour> found;
    for (const vertexrec *v : reached) {
        const double dx = v->x - vertex->x, dy = v->y - vertex->y;
        found.push_back({v, dx * dx + dy * dy});
    }
    std::stable_sort(found.begin(), found.end(), [](const sdNeighbour &a, const sdNeighbour &b) {
        return a.distanceSquared < b.distanceSquared;
    });
    if (found.size() > wanted)
        found.resize(wanted);
    return found;
}

} // namespace

bool vrInitSmoothingRecords(vertexset &vertices, tnSmoothingState &state) {
    state.records.clear();
    bool detached = false;
    for (vertexrec *v = vertices.head; v; v = v->next) {
        vrSmoothingRecord &record = state.Of(v);
        record = {};
        record.startValue = v->activeValue;
        record.done = v->locked != 0;
        v->mark = 0;
        if (!v->triangles)
            detached = true;
    }
    return detached;
}

void vrAddBorderVertex(vertexrec *vertex, tnSmoothingState &state) {
    vrSmoothingRecord &record = state.Of(vertex);
    if (record.border)
        return;
    record.border = true;
    state.borderVertices.push_back(vertex);
}

// A flat area can cover a whole lake, so the spread keeps its own stack
// rather than recursing.
void trSpreadFlatGroup(trianglerec *triangle, int group, bool &higher, bool &lower,
                       tnSmoothingState &state) {
    std::vector<trianglerec *> pending{triangle};
    triangle->mark = group;
    while (!pending.empty()) {
        trianglerec *current = pending.back();
        pending.pop_back();
        state.groupTriangles.push_back(current);
        for (int edge = 0; edge < 3; ++edge) {
            trianglerec *neighbour = trGetNeighbour(current, edge);
            if (!neighbour)
                continue;
            if (trIsFlat(neighbour)) {
                if (neighbour->mark == 0) {
                    neighbour->mark = group;
                    pending.push_back(neighbour);
                }
                continue;
            }
            vertexrec *a = trCorner(current, edge);
            vertexrec *b = trCorner(current, (edge + 1) % 3);
            for (vertexrec *shared : {a, b})
                if (!vrIsBoundaryVertex(shared))
                    vrAddBorderVertex(shared, state);
            const vertexrec *opposite = nullptr;
            for (int i = 0; i < 3; ++i)
                if (trCorner(neighbour, i) != a && trCorner(neighbour, i) != b)
                    opposite = trCorner(neighbour, i);
            if (opposite->z > a->z)
                higher = true;
            else if (opposite->z < a->z)
                lower = true;
        }
    }
}

void tnComputeBorderDistances(int group, tnSmoothingState &state) {
    for (trianglerec *t : state.groupTriangles) {
        if (t->mark != group)
            continue;
        for (int i = 0; i < 3; ++i) {
            const vertexrec *corner = trCorner(t, i);
            vrSmoothingRecord &record = state.Of(corner);
            if (record.border)
                continue;
            double nearest = state.borderVertices.empty() ? 0 : std::numeric_limits<double>::max();
            for (const vertexrec *b : state.borderVertices)
                nearest = std::min(nearest, std::hypot(b->x - corner->x, b->y - corner->y));
            record.borderDistance = nearest;
        }
    }
}

bool tnShiftFlatCentres(int group, bool lower, tnSmoothingState &state) {
    const double shift = kSmoothMaxChange * kSmoothRelaxation;
    bool examined = false;
    for (trianglerec *t : state.groupTriangles) {
        if (t->mark != group)
            continue;
        for (int i = 0; i < 3; ++i) {
            vertexrec *corner = trCorner(t, i);
            vrSmoothingRecord &record = state.Of(corner);
            if (record.border || record.done)
                continue;
            examined = true;
            std::vector<vertexrec *> around;
            sdEdgeNeighbours(corner, around);
            const bool moreCentralNeighbour =
                std::any_of(around.begin(), around.end(), [&](const vertexrec *n) {
                    const vrSmoothingRecord &other = state.Of(n);
                    return !other.border && other.borderDistance > record.borderDistance;
                });
            if (moreCentralNeighbour)
                continue;
            corner->locked = 1;
            record.done = true;
            corner->z += lower ? shift : -shift;
        }
    }
    if (!examined)
        for (trianglerec *t : state.groupTriangles)
            for (int i = 0; t->mark == group && i < 3; ++i)
                state.Of(trCorner(t, i)).done = true;
    return !examined;
}

void tnRaiseFlatAreas(trianglelist &triangles, tnSmoothingState &state) {
    for (trianglerec *t = triangles.head; t; t = t->next)
        t->mark = 0;
    int group = 0;
    for (trianglerec *t = triangles.head; t; t = t->next) {
        if (t->mark != 0 || !trIsFlat(t))
            continue;
        ++group;
        state.borderVertices.clear();
        state.groupTriangles.clear();
        bool higher = false, lower = false;
        trSpreadFlatGroup(t, group, higher, lower, state);
        if (higher == lower)
            continue;
        tnComputeBorderDistances(group, state);
        tnShiftFlatCentres(group, lower, state);
    }
}

void vrSmoothValuesOnce(vertexset &vertices, tnSmoothingState &state) {
    for (vertexrec *v = vertices.head; v; v = v->next) {
        const vrSmoothingRecord &record = state.Of(v);
        if (record.done)
            continue;
        const std::vector<sdNeighbour> nearest = sdNearestAcrossEdges(v, kSmoothNeighbourCount);
        if (nearest.size() < 2)
            continue;
        const double outer = std::sqrt(nearest.back().distanceSquared);
        double weightSum = 0, weighted = 0;
        for (std::size_t i = 1; i < nearest.size(); ++i) {
            const double d2 = nearest[i].distanceSquared, d = std::sqrt(d2);
            double w = 0;
            if (d2 < 1e-20)
                w = 1e10;
            else if (outer * outer >= 1e-20)
                w = std::pow((outer - d) / (outer * d), 2);
            weightSum += w;
            weighted += w * nearest[i].vertex->activeValue;
        }
        if (weightSum <= 0)
            continue;
        const double mean = weighted / weightSum;
        double value = v->activeValue + kSmoothRelaxation * (mean - v->activeValue);
        if (mean > record.startValue + kSmoothMaxChange)
            value = record.startValue + kSmoothMaxChange * kSmoothRelaxation;
        else if (mean < record.startValue - kSmoothMaxChange)
            value = record.startValue - kSmoothMaxChange * kSmoothRelaxation;
        v->activeValue = value;
    }
}

void tnSmoothActiveDataset() {
    tinrecord *tin = tnGetActiveTin();
    if (!tin) {
        gnShowMessage(gnMessageInformation, "No TIN exists.", false);
        return;
    }
    if (!tin->vertices.head) {
        gnShowMessage(gnMessageInformation, "No TIN vertices exist for smoothing.", false);
        return;
    }
    FunctionList &datasets = tin->vertices.scalarDatasets;
    functionrec *source = datasets.GetActiveFunction();
    functionrec *copy = source ? fnDuplicateFunction(source) : nullptr;
    if (!copy)
        return;
    vrLoadActiveValues(tin->vertices);
    zyl::feedback::BusyScope busy(zyl::feedback::GetBusySignal());
    const std::string name(source->GetName().GetString());
    source->SetName(name + "_orig");
    copy->SetName(name);
    datasets.SetActiveFunction(copy);
    tnSmoothingState state;
    if (vrInitSmoothingRecords(tin->vertices, state)) {
        gnShowMessage(gnMessageInformation, "Cannot filter a TIN when detatched vertices exist",
                      false);
        return;
    }
    tnRaiseFlatAreas(tin->triangles, state);
    vrSmoothValuesOnce(tin->vertices, state);
    vrUpdateActiveScalarFunction(tin->vertices, datasets, tin);
    dpSetDisplayFlag(97, true);
    SetProjectModifiedFlag(1, true);
    RequestGraphicsRefresh();
}

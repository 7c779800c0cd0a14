#include "source/terrain/tin/vertexset.h"

#include "shared/datasets/functionrec.h"

#include "shared/datasets/DatasetOperations.h"
#include "shared/general/gen_messages.h"
#include "shared/general/gnProgressScope.h"
#include "shared/general/gnSetProgress.h"
#include "source/Main/frameCurrentModule.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/RecordPool.h"
#include "source/terrain/tin/tnRecordLists.h"
#include "source/terrain/tin/vrPointHash.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <limits>

void vrLoadActiveValues(vertexset &vertices) {
    if (!vertices.head)
        return;
    const float *values = vertices.scalarDatasets.overrideValues;
    std::vector<float> read;
    if (!values) {
        functionrec *dataset = vertices.scalarDatasets.GetActiveFunction();
        std::vector<unsigned char> flags;
        if (!dataset || !dataset->GetValues(dataset->GetActiveTimeStepIndex(), read, flags,
                                            &vertices.count, &vertices.count))
            return;
        values = read.data();
    }
    for (vertexrec *v = vertices.head; v; v = v->next)
        if (v->id >= 1 && v->id <= vertices.count)
            v->activeValue = values[v->id - 1];
}

void vrLoadActiveVectors(vertexset &vertices) {
    if (!vertices.head)
        return;
    const Pt3d *vectors = vertices.vectorDatasets.overrideVectors;
    std::vector<Pt3d> read;
    if (!vectors) {
        functionrec *dataset = vertices.vectorDatasets.GetActiveFunction();
        std::vector<unsigned char> flags;
        read = fnReadStepVectors(dataset, dataset ? dataset->activeStep : nullptr, vertices.count,
                                 vertices.count, flags);
        if (read.empty())
            return;
        vectors = read.data();
    }
    for (vertexrec *v = vertices.head; v; v = v->next)
        if (v->id >= 1 && v->id <= vertices.count)
            v->activeVector = vectors[v->id - 1];
}

void tnFindNearestVertexLinear(const vertexset &vertices, double x, double y,
                               const vertexrec *&nearest) {
    double best = 0;
    for (const vertexrec *v = vertices.head; v; v = v->next) {
        const double distance = (v->x - x) * (v->x - x) + (v->y - y) * (v->y - y);
        if (v == vertices.head || distance < best) {
            best = distance;
            nearest = v;
        }
    }
}

namespace {

vertexrec *vriTakeRecord(vertexset &vertices) {
    if (!vertices.pool)
        vertices.pool = std::make_shared<RecordPool<vertexrec>>();
    return vertices.pool->Take();
}

void vriDeleteDatasets(vertexset &vertices) {
    fnDeleteAllFunctions(&vertices.scalarDatasets);
    fnDeleteAllFunctions(&vertices.vectorDatasets);
}

// Steps 2 to 6 of an addition, without the location test.
vertexrec *vriAddRecord(vertexset &vertices, bool invalidate) {
    vertexrec *vertex = vriTakeRecord(vertices);
    if (!vertex) {
        gnReportOutOfMemory("vrNewVertex");
        return nullptr;
    }
    vertex->normalIndex = -1;
    tnLinkAtHead(vertices.head, vertex);
    vertex->id = ++vertices.count;
    // Drainage data of the owner would be attached here; TINs carry none yet.
    vertices.datasetsBound = 0;
    const int module = frameGetCurrentModule();
    if (invalidate && module != 2 && module != 7)
        vriDeleteDatasets(vertices);
    vertices.modified = 1;
    return vertex;
}

void vriAdoptPool(vertexset &target, const vertexset &source) {
    tnAdoptPools(target.pool, target.adoptedPools, source.pool, source.adoptedPools);
}

void vriFreeRecord(vertexset &vertices, vertexrec *vertex) {
    // Drainage data are released here once TINs carry them.
    if (!vertices.pool)
        vertices.pool = std::make_shared<RecordPool<vertexrec>>();
    vertices.pool->Give(vertex);
}

} // namespace

void vrInitVertexSet(vertexset &vertices, zyl::ETreeItem *item) {
    vertices.modified = 0;
    vertices.datasetsBound = 0;
    vertices.scalarDatasets.Clear();
    vertices.vectorDatasets.Clear();
    vertices.scalarDatasets.NewElevationFunction(item);
    vertices.count = 0;
    vertices.numberingCurrent = 0;
    vertices.head = nullptr;
}

void vrNewVertex(vertexset &vertices, vertexrec *&vertex, tinrecord *, bool invalidate,
                 const Pt3d *location) {
    vertex = nullptr;
    vrPointHash *hash = location ? vrScopedPointHash(vertices) : nullptr;
    if (hash) {
        bool duplicate = false;
        hash->Store(*location, duplicate);
        if (duplicate)
            return;
    } else if (location) {
        for (const vertexrec *v = vertices.head; v; v = v->next)
            if (gmEqualPointsXYZWithTol(Pt3d(v->x, v->y, v->z), *location, kVrNewVertexTolerance))
                return;
    }
    vertex = vriAddRecord(vertices, invalidate);
    if (vertex && location) {
        vertex->x = location->x;
        vertex->y = location->y;
        vertex->z = location->z;
    }
    if (hash)
        vrNotePointHashAddition(vertices, vertex);
}

bool vrCopyVertices(vertexset &target, vertexset &source, std::vector<vertexrec *> *table) {
    for (const vertexrec *from = source.head; from; from = from->next) {
        vertexrec *to = vriAddRecord(target, true);
        if (!to)
            return false;
        to->x = from->x;
        to->y = from->y;
        to->z = from->z;
        to->id = from->id;
        to->activeValue = from->activeValue;
        if (table && from->id >= 0 && static_cast<std::size_t>(from->id) < table->size())
            (*table)[static_cast<std::size_t>(from->id)] = to;
    }
    return true;
}

void vrAppendVertexSet(vertexset &target, vertexset &source) {
    if (!source.head && target.head)
        return;
    vriAdoptPool(target, source);
    if (!target.head) {
        // The datasets move with the header, so that no dataset has two owners;
        // the target's own would have none left.
        vriDeleteDatasets(target);
        auto ownPool = target.pool;
        auto adopted = std::move(target.adoptedPools);
        target = source;
        target.pool = ownPool;
        target.adoptedPools = std::move(adopted);
        source.scalarDatasets.Clear();
        source.vectorDatasets.Clear();
    } else {
        tnAppendChain(target.head, source.head);
        target.count += source.count;
    }
    source.head = nullptr;
    source.count = 0;
}

void vrMoveVertex(vertexrec *vertex, vertexset &from, vertexset &to) {
    tnUnlinkRecord(from.head, vertex);
    --from.count;
    vriAdoptPool(to, from);
    tnLinkAtHead(to.head, vertex);
    ++to.count;
}

void vrUnlinkVertex(vertexset &vertices, vertexrec *&vertex, tinrecord *, bool renumber) {
    vertices.numberingCurrent = 0;
    if (!vertex)
        return;
    tnUnlinkRecord(vertices.head, vertex);
    vriFreeRecord(vertices, vertex);
    vertex = nullptr;
    --vertices.count;
    if (vertices.datasetsBound) {
        if (renumber)
            vrAssignUniqueVertexIds(vertices);
        vriDeleteDatasets(vertices);
        vertices.modified = 1;
        vertices.datasetsBound = 1;
    }
}

void vrDeleteAllVertices(vertexset &vertices, tinrecord *owner) {
    gnProgressScope busy;
    busy.Start();
    gnSetProgress(0, "Deleting vertices...", GN_PROGRESS_BEGIN, false);
    const int start = std::max(vertices.count, 1);
    int removed = 0;
    while (vertices.head) {
        vertexrec *vertex = vertices.head;
        vrUnlinkVertex(vertices, vertex, owner, false);
        ++removed;
        gnSetProgress(static_cast<double>(removed) / start, "Deleting vertices...",
                      GN_PROGRESS_UPDATE, false);
    }
    vrAssignUniqueVertexIds(vertices);
    gnSetProgress(1, "Deleting vertices...", GN_PROGRESS_END, false);
}

void vrClearVertices(vertexset &vertices, tinrecord *owner) {
    vertices.modified = 0;
    vertices.datasetsBound = 0;
    vriDeleteDatasets(vertices);
    vrDeleteAllVertices(vertices, owner);
    vertices.scalarDatasets.Clear();
    vertices.vectorDatasets.Clear();
    vertices.head = nullptr;
    vertices.count = 0;
    vertices.numberingCurrent = 0;
}

int vrAssignUniqueVertexIds(vertexset &vertices) {
    return tnAssignUniqueIds(vertices.head, vertices.count);
}

void vrResetCountToMaxId(vertexset &vertices) {
    int highest = 0;
    for (const vertexrec *v = vertices.head; v; v = v->next)
        highest = std::max(highest, v->id);
    vertices.count = highest;
}

void vrReverseVertexList(vertexset &vertices) {
    vertexrec *last = nullptr;
    for (vertexrec *v = vertices.head; v; v = v->prev) {
        std::swap(v->next, v->prev);
        last = v;
    }
    vertices.head = last;
}

void vrSetAllVertexMarks(vertexset &vertices, unsigned char mark) {
    for (vertexrec *v = vertices.head; v; v = v->next)
        v->mark = mark;
}

void vrCopyElevationsToActiveValues(vertexset &vertices) {
    for (vertexrec *v = vertices.head; v; v = v->next)
        v->activeValue = v->z;
}

void vrClearTriangleLinks(vertexset &vertices) {
    for (vertexrec *v = vertices.head; v; v = v->next)
        v->triangles = nullptr;
}

void vrGetVertexExtents(double &minX, double &minY, double &minZ, double &minValue, double &maxX,
                        double &maxY, double &maxZ, double &maxValue, const vertexset &vertices,
                        double marginPercent) {
    const vertexrec *first = vertices.head;
    minX = maxX = first->x;
    minY = maxY = first->y;
    minZ = maxZ = first->z;
    minValue = maxValue = first->activeValue;
    for (const vertexrec *v = first->next; v; v = v->next) {
        minX = std::min(minX, v->x);
        maxX = std::max(maxX, v->x);
        minY = std::min(minY, v->y);
        maxY = std::max(maxY, v->y);
        minZ = std::min(minZ, v->z);
        maxZ = std::max(maxZ, v->z);
        minValue = std::min(minValue, v->activeValue);
        maxValue = std::max(maxValue, v->activeValue);
    }
    const auto widen = [marginPercent](double &low, double &high) {
        const double margin = (high - low) * marginPercent * 0.01;
        low -= margin;
        high += margin;
    };
    widen(minX, maxX);
    widen(minY, maxY);
    widen(minZ, maxZ);
}

bool vrGetSelectedValueRange(double &min, double &max) {
    min = std::numeric_limits<double>::max();
    max = -min;
    const int selected = seCountSelectedNodes();
    for (int i = 0; i < selected; ++i) {
        min = std::min(min, seSelectedNode(i)->activeValue);
        max = std::max(max, seSelectedNode(i)->activeValue);
    }
    return selected > 0;
}

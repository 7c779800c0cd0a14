#include "source/terrain/tin/trianglelist.h"

#include "shared/general/gen_messages.h"
#include "shared/general/gnProgressScope.h"
#include "shared/general/gnSetProgress.h"
#include "source/terrain/tin/RecordPool.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnRecordLists.h"
#include "zylng/triangulate/TrTriangulatorPoints.h"

#include <algorithm>

namespace {

void triFree(trianglelist &list, trianglerec *triangle) {
    if (list.lastFound == triangle)
        list.lastFound = nullptr;
    ++list.generation;
    // Drainage data are released here once TINs carry them.
    if (!list.pool)
        list.pool = std::make_shared<RecordPool<trianglerec>>();
    list.pool->Give(triangle);
}

void triFlip(trianglerec *triangle) { std::swap(triangle->corner1, triangle->corner2); }

} // namespace

vertexrec *&trCorner(trianglerec *triangle, int i) {
    return i == 0 ? triangle->corner0 : i == 1 ? triangle->corner1 : triangle->corner2;
}

trianglenode &trAttachment(trianglerec *triangle, int i) {
    return i == 0 ? triangle->attach0 : i == 1 ? triangle->attach1 : triangle->attach2;
}

double trSignedArea(const trianglerec *triangle) {
    const vertexrec *a = triangle->corner0;
    const vertexrec *b = triangle->corner1;
    const vertexrec *c = triangle->corner2;
    return -zyl::trSignedArea(Pt3d(a->x, a->y, 0), Pt3d(b->x, b->y, 0), Pt3d(c->x, c->y, 0));
}

void trInitTriangleList(trianglelist &list) {
    list.count = 0;
    list.head = nullptr;
    tnClearLastFoundTriangle(list);
}

void trNewTriangle(trianglelist &list, trianglerec *&triangle, tinrecord *) {
    if (!list.pool)
        list.pool = std::make_shared<RecordPool<trianglerec>>();
    triangle = list.pool->Take();
    if (!triangle) {
        gnReportOutOfMemory("trNewTriangle");
        return;
    }
    for (int i = 0; i < 3; ++i)
        trAttachment(triangle, i).triangle = triangle;
    triangle->normalIndex = -1;
    triangle->id = list.count++;
    tnLinkAtHead(list.head, triangle);
    // Drainage data of the owner would be attached here; TINs carry none yet.
}

void trDeleteTriangle(trianglelist &list, trianglerec *&triangle) {
    if (!triangle)
        return;
    tnUnlinkRecord(list.head, triangle);
    triFree(list, triangle);
    triangle = nullptr;
    --list.count;
}

void trDeleteAllTriangles(trianglelist &list) {
    gnProgressScope busy;
    busy.Start();
    gnSetProgress(0, "Deleting triangles...", GN_PROGRESS_BEGIN, false);
    const int start = std::max(list.count, 1);
    int deleted = 0;
    while (list.head) {
        trianglerec *triangle = list.head;
        list.head = triangle->next;
        triFree(list, triangle);
        --list.count;
        ++deleted;
        gnSetProgress(static_cast<double>(deleted) / start, "Deleting triangles...",
                      GN_PROGRESS_UPDATE, false);
    }
    gnSetProgress(1, "Deleting triangles...", GN_PROGRESS_END, false);
    list.count = 0;
}

void trAppendTriangleList(trianglelist &target, trianglelist &source) {
    tnAdoptPools(target.pool, target.adoptedPools, source.pool, source.adoptedPools);
    if (!target.head)
        target.count = source.count;
    else
        target.count += source.count;
    tnAppendChain(target.head, source.head);
    source.head = nullptr;
    source.count = 0;
    tnClearLastFoundTriangle(source);
}

void trOrientTriangles(trianglelist &list, bool each) {
    if (!list.head)
        return;
    const bool flipAll = !each && trSignedArea(list.head) < 0;
    for (trianglerec *t = list.head; t; t = t->next)
        if (flipAll || (each && trSignedArea(t) < 0))
            triFlip(t);
}

int trAssignUniqueTriangleIds(trianglelist &list) {
    return tnAssignUniqueIds(list.head, list.count);
}

bool trCopyTriangles(trianglelist &target, const trianglelist &source,
                     const std::vector<vertexrec *> &verticesById) {
    std::vector<trianglerec *> made;
    const auto lookup = [&verticesById](const vertexrec *corner) -> vertexrec * {
        const auto id = static_cast<std::size_t>(corner->id);
        return corner->id >= 0 && id < verticesById.size() ? verticesById[id] : nullptr;
    };
    bool whole = true;
    for (trianglerec *from = source.head; from && whole; from = from->next) {
        trianglerec *to = nullptr;
        trNewTriangle(target, to, nullptr);
        if (!to) {
            whole = false;
            break;
        }
        for (int i = 0; i < 3; ++i)
            trCorner(to, i) = lookup(trCorner(from, i));
        // A corner missing from the table would make a broken triangle.
        whole = to->corner0 && to->corner1 && to->corner2;
        if (whole)
            made.push_back(to);
        else
            trDeleteTriangle(target, to);
    }
    if (target.head && trSignedArea(target.head) < 0)
        for (trianglerec *t = target.head; t; t = t->next)
            triFlip(t);
    // Whatever was made is attached, so that the target stays consistent.
    for (trianglerec *t : made)
        tnAddTriangleAdjacency(t);
    return whole;
}

Pt3d trGetCentroid(const trianglerec *triangle) {
    const vertexrec *a = triangle->corner0;
    const vertexrec *b = triangle->corner1;
    const vertexrec *c = triangle->corner2;
    return Pt3d((a->x + b->x + c->x) / 3, (a->y + b->y + c->y) / 3, (a->z + b->z + c->z) / 3);
}

trianglerec *tnGetLastFoundTriangle(const trianglelist &list) {
    return list.lastFoundGeneration == list.generation ? list.lastFound : nullptr;
}

void tnSetLastFoundTriangle(trianglelist &list, trianglerec *triangle) {
    list.lastFound = triangle;
    list.lastFoundGeneration = list.generation;
}

void tnClearLastFoundTriangle(trianglelist &list) { list.lastFound = nullptr; }

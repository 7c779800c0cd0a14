#pragma once

#include "shared/datasets/FunctionList.h"
#include "zylng/geometry/Pt.h"

#include <cstdint>
#include <memory>
#include <vector>

struct tinrecord;
struct trianglerec;
struct vertexrec;
struct vrPointHashState;
template <typename Record> class RecordPool;
namespace zyl {
class ETreeItem;
}

// A triangle's entry in the attached-triangle list of one of its corners;
// embedded in the triangle.
struct trianglenode {
    trianglerec *triangle;
    trianglenode *next;
};

// One vertex of a TIN or scatter set. Its id (from 1) is the position of its
// value in every time step.
struct vertexrec {
    double x;
    double y;
    double z;
    unsigned char mark;
    unsigned char drainageFlags;
    unsigned char locked;
    std::int32_t normalIndex;
    void *drainage;
    vertexrec *next;
    vertexrec *prev;
    std::int32_t id;
    double activeValue;
    Pt3d activeVector;
    trianglenode *triangles;
};

// The vertices of a TIN or scatter set, newest first, with the object's
// scalar and vector datasets. Copies are member-wise: a copy shares the
// datasets and records of the set it was copied from.
struct vertexset {
    unsigned char modified = 0;
    unsigned char datasetsBound = 0;
    FunctionList scalarDatasets;
    FunctionList vectorDatasets;
    std::int32_t count = 0;
    std::int32_t numberingCurrent = 0;
    vertexrec *head = nullptr;
    // Where the records come from; pools of sets whose vertices moved here
    // stay alive with this set.
    std::shared_ptr<RecordPool<vertexrec>> pool;
    std::vector<std::shared_ptr<RecordPool<vertexrec>>> adoptedPools;
    // The point hash of an open vrPointHashScope.
    std::weak_ptr<vrPointHashState> pointHash;
};

// Each vertex takes its value (or vector) of the active step of the list's
// active dataset, or the list's override values when set; nothing changes
// when there is none or the read fails.
void vrLoadActiveValues(vertexset &vertices);
void vrLoadActiveVectors(vertexset &vertices);

// The first point of the set nearest to (x, y) in plan (a later one only when
// strictly nearer); `nearest` stays as it was when there are no points.
void tnFindNearestVertexLinear(const vertexset &vertices, double x, double y,
                               const vertexrec *&nearest);

// How near a location given to vrNewVertex may come to a vertex in x, y and
// z, bounds included.
inline constexpr double kVrNewVertexTolerance = 1e-6;

// Empty set with the empty elevation dataset "elevation (elev)" under the
// item, active and displayed.
void vrInitVertexSet(vertexset &vertices, zyl::ETreeItem *item);
// One vertex at the head with id count + 1; none (null) when a location is
// given and a vertex lies within kVrNewVertexTolerance of it, or when memory
// runs out. Inside a vrPointHashScope the location test costs the same
// for any number of vertices. With `invalidate`, the datasets go unless the map (2) or 2-D
// scatter (7) module is active.
void vrNewVertex(vertexset &vertices, vertexrec *&vertex, tinrecord *owner, bool invalidate,
                 const Pt3d *location);
// Copies of every source vertex, keeping ids and values, in reverse order;
// `table` (by id) gets the copies when given. False when memory runs out.
bool vrCopyVertices(vertexset &target, vertexset &source, std::vector<vertexrec *> *table);
// Moves the source's vertices to the end of the target; an empty target takes
// the whole header, datasets included, and the source keeps none of them.
void vrAppendVertexSet(vertexset &target, vertexset &source);
void vrMoveVertex(vertexrec *vertex, vertexset &from, vertexset &to);
// Frees the vertex (its triangles must be detached first); when the datasets
// are bound to the vertices they go, after renumbering when asked.
void vrUnlinkVertex(vertexset &vertices, vertexrec *&vertex, tinrecord *owner, bool renumber);
void vrDeleteAllVertices(vertexset &vertices, tinrecord *owner);
// No vertices and no datasets, not even the elevation dataset.
void vrClearVertices(vertexset &vertices, tinrecord *owner);
// Ids 1 to n; among equal ids the vertex nearest the head keeps it. Answers n.
int vrAssignUniqueVertexIds(vertexset &vertices);
void vrResetCountToMaxId(vertexset &vertices);
void vrReverseVertexList(vertexset &vertices);
void vrSetAllVertexMarks(vertexset &vertices, unsigned char mark);
void vrCopyElevationsToActiveValues(vertexset &vertices);
void vrClearTriangleLinks(vertexset &vertices);
// The ranges of x, y, z (widened by margin percent of their extent on each
// side) and the active value (not widened). The set must hold a vertex.
void vrGetVertexExtents(double &minX, double &minY, double &minZ, double &minValue, double &maxX,
                        double &maxY, double &maxZ, double &maxValue, const vertexset &vertices,
                        double marginPercent);
// The range of the active values of the selected vertices; false (min and
// max at plus and minus the largest double) when none is selected.
bool vrGetSelectedValueRange(double &min, double &max);

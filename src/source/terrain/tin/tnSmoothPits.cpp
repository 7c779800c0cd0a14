#include "source/terrain/tin/tnSmoothPits.h"

#include "shared/general/gen_messages.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/dpDisplayFlags.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnLocate.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPitSmoothingPasses = 10;

int spCornerIndex(const trianglerec *triangle, const vertexrec *vertex) {
    for (int i = 0; i < 3; ++i)
        if (trCorner(const_cast<trianglerec *>(triangle), i) == vertex)
            return i;
    return -1;
}

// Walks the vertex's triangles taking the corner before it in each; true
// when it was moved.
bool spRaisePit(vertexrec *vertex) {
    trianglerec *first = vertex->triangles ? vertex->triangles->triangle : nullptr;
    if (!first)
        return false;
    double b = 0, c = 0;
    int met = 0;
    trianglerec *triangle = first;
    do {
        const vertexrec *before = trCorner(triangle, (spCornerIndex(triangle, vertex) + 2) % 3);
        if (before->z < vertex->z)
            return false;
        if (met == 0)
            b = before->z;
        else if (met == 1)
            c = before->z;
        else if (before->z < b) {
            c = std::min(c, b);
            b = before->z;
        }
        ++met;
        triangle = trNeighbourBeforeVertex(triangle, vertex);
    } while (triangle && triangle != first);
    if (!triangle || std::abs(b - c) <= gmZTol())
        return false;
    vertex->z = (b + c) / 2;
    return true;
}

} // namespace

void tnSmoothPits() {
    tinrecord *tin = tnGetActiveTin();
    if (!tin) {
        gnShowMessage(gnMessageInformation, "No TIN defined.", false);
        return;
    }
    for (const trianglerec *t = tin->triangles.head; t; t = t->next)
        if (trIsFlat(t) && !trIsDesignatedFlat(t)) {
            gnShowMessage(gnMessageInformation,
                          "Flat triangles must be removed before smoothing pits.", false);
            return;
        }
    tnFreeTinContours(tin);
    for (int pass = 0; pass < kPitSmoothingPasses; ++pass) {
        bool changed = false;
        for (vertexrec *v = tin->vertices.head; v; v = v->next)
            if (!vrTouchesDesignatedFlat(*v) && spRaisePit(v))
                changed = true;
        if (!changed)
            break;
    }
    dpSetDisplayFlag(97, true);
    SetProjectModifiedFlag(1, true);
    RequestGraphicsRefresh();
}

#include "source/terrain/tin/tnSwapEdge.h"

#include "Shared1/geometry/gmPointLinePlane.h"
#include "shared/general/gen_messages.h"
#include "shared/view/vwViewTransform.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnEditTools.h"
#include "source/terrain/tin/tnLocate.h"

#include <cmath>

namespace {

// The edge of the triangle nearest the point (the lower index on a tie) and
// its distance.
int sweNearestEdge(trianglerec *triangle, double x, double y, double &distance) {
    int nearest = -1;
    for (int edge = 0; edge < 3; ++edge) {
        const vertexrec *a = trCorner(triangle, edge);
        const vertexrec *b = trCorner(triangle, (edge + 1) % 3);
        const double d = gmDistanceToSegment2D(Pt3d(a->x, a->y, 0), Pt3d(b->x, b->y, 0), x, y);
        if (nearest < 0 || d < distance) {
            nearest = edge;
            distance = d;
        }
    }
    return nearest;
}

bool sweSwap(const Pt2i &screen) {
    constexpr long kPickPixels = 10;
    tinrecord *tin = tnGetActiveTin();
    Pt3d world;
    if (!tin || vwIsPointHidden(screen, world))
        return false;
    trianglerec *triangle = tnGetLastFoundTriangle(tin->triangles);
    bool notFound = true;
    tnFindTriangle(tin->triangles, triangle, world.x, world.y, notFound);
    if (notFound)
        return false;
    double distance = 0;
    const int edge = sweNearestEdge(triangle, world.x, world.y, distance);
    trianglerec *neighbour = trGetNeighbour(triangle, edge);
    if (std::lround(distance * std::fabs(vwGetScaleX())) > kPickPixels || !neighbour ||
        tnSwapDiagonalIfConvex(triangle, neighbour) != 0)
        return false;
    tnFinishTinEdit(tin);
    return true;
}

} // namespace

void tnSwapEdgeAtPoint(const Pt2i &screen) {
    if (!sweSwap(screen))
        gnBeep();
}

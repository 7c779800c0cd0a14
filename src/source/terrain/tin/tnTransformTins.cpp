#include "source/terrain/tin/tnTransformTins.h"

#include "shared/general/gen_messages.h"
#include "shared/view/vwViewTransform.h"
#include "shared/view/vwWindowToWorld.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnLocate.h"
#include "source/terrain/tin/vrVertexDatasets.h"

#include <cmath>
#include <utility>

namespace {

bool ttOtherDatasetActive(const tinrecord &tin) {
    const FunctionList &datasets = tin.vertices.scalarDatasets;
    return datasets.GetActiveFunction() != datasets.GetDisplayedFunction();
}

void ttRebuildElevations(tinrecord &tin) {
    vrBuildVertexElevationFunction(tin.vertices, tin.vertices.scalarDatasets, &tin, nullptr);
}

void ttRefreshActiveDataset(tinrecord &tin) {
    vrUpdateActiveScalarFunction(tin.vertices, tin.vertices.scalarDatasets, &tin);
}

// The rotation point: the given one, or the point under the cursor, or the
// active TIN's vertex nearest it; it becomes the given point.
void ttSettleRotationPoint(TinTransformValues &values) {
    if (values.rotationPoint == tnRotateAboutGivenPoint)
        return;
    Pt3d world;
    if (vwIsPointHidden(vwCurrentView().cursor, world))
        return;
    if (values.rotationPoint == tnRotateAboutVertex) {
        tinrecord *active = tnGetActiveTin();
        vertexrec *nearest = nullptr;
        if (active)
            tnFindNearestVertex(active->vertices, active->triangles, world.x, world.y, nearest);
        if (!nearest)
            return;
        world = Pt3d(nearest->x, nearest->y, nearest->z);
    }
    values.pointX = world.x;
    values.pointY = world.y;
}

void ttTransformTin(tinrecord &tin, const TinTransformValues &values, double angle) {
    for (vertexrec *v = tin.vertices.head; v; v = v->next) {
        switch (values.kind) {
        case tnTransformScale:
            v->x *= values.scaleX;
            v->y *= values.scaleY;
            v->z *= values.scaleZ;
            v->activeValue *= values.scaleZ;
            break;
        case tnTransformTranslate:
            v->x += values.offsetX;
            v->y += values.offsetY;
            v->z += values.offsetZ;
            v->activeValue += values.offsetZ;
            break;
        case tnTransformDepths:
            v->z = values.waterSurface - v->z;
            break;
        case tnTransformRotate: {
            const double dx = v->x - values.pointX, dy = v->y - values.pointY;
            v->x = values.pointX + dx * std::cos(angle) - dy * std::sin(angle);
            v->y = values.pointY + dy * std::cos(angle) + dx * std::sin(angle);
            break;
        }
        }
    }
    const bool zChanged = (values.kind == tnTransformScale && values.scaleZ != 1) ||
                          (values.kind == tnTransformTranslate && values.offsetZ != 0);
    if (zChanged && ttOtherDatasetActive(tin))
        ttRebuildElevations(tin);
    if ((values.kind == tnTransformScale && values.scaleZ != 1) ||
        values.kind == tnTransformTranslate)
        ttRefreshActiveDataset(tin);
    if (values.kind == tnTransformDepths)
        ttRebuildElevations(tin);
}

// A mirrored TIN has counter-clockwise triangles.
void ttOrientClockwise(tinrecord &tin) {
    for (trianglerec *t = tin.triangles.head; t; t = t->next) {
        if (trSignedArea(t) > 0)
            continue;
        tnRemoveTriangleAdjacency(t);
        std::swap(t->corner1, t->corner2);
        tnAddTriangleAdjacency(t);
    }
}

} // namespace

TinTransformValues &tnTransformValues() {
    static TinTransformValues values;
    return values;
}

bool tnTransformValuesAcceptable() {
    const TinTransformValues &values = tnTransformValues();
    if (values.kind == tnTransformScale && values.scaleX == 0 && values.scaleY == 0) {
        gnShowMessage(gnMessageError, "The x and y scale values cannot both be zero.", false);
        return false;
    }
    return true;
}

void tnTransformTins(double angleRadians) {
    TinTransformValues &values = tnTransformValues();
    if (values.kind == tnTransformRotate)
        ttSettleRotationPoint(values);
    for (tinrecord *tin = tnTinList().head; tin; tin = tin->next)
        if (tin->transformMark)
            ttTransformTin(*tin, values, angleRadians);
    if (values.kind != tnTransformDepths)
        for (tinrecord *tin = tnTinList().head; tin; tin = tin->next)
            ttOrientClockwise(*tin);
}

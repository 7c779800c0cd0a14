#include "Shared1/opengl/DrawingVertexHook.h"

#include "Shared1/latlon/LaICoordSys.h"
#include "Shared1/latlon/Transformers.h"
#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grRecordVertex.h"

#include <memory>

namespace {
std::shared_ptr<zyl::transformer::Points> &VertexTransformSlot() {
    static std::shared_ptr<zyl::transformer::Points> slot;
    return slot;
}
} // namespace

void SetVertexTransform(zyl::LaICoordSys *holder) {
    VertexTransformSlot() = holder ? holder->GetDisplayTransform() : nullptr;
}

void PrepareVertex(Pt3d &vertex) {
    if (const auto &transform = VertexTransformSlot())
        transform->Transform(vertex);
    grRecordVertex(vertex);
    if (vwHasCurrentView())
        vwToViewCoords(vertex);
}

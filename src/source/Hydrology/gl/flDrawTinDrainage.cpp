#include "source/Hydrology/gl/flDrawTinDrainage.h"

#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "source/terrain/tin/vertexset.h"

void flDrawFlowSegment(const Pt3d &from, const Pt3d &to, zyl::displayattribute attribute) {
    dpApplyDisplayAttribute(attribute);
    grMoveTo3DPoint(from);
    grLineTo3DPoint(to);
}

void flDrawVertexPoint(const vertexrec &vertex, zyl::displayattribute attribute) {
    zyl::displayattribute outline = attribute;
    outline.color = zyl::Color4{};
    outline.type = zyl::POINT_ATT;
    outline.u.point.radius = attribute.u.point.radius * 2;
    dpApplyDisplayAttribute(outline);
    grDrawPointAt(vertex.x, vertex.y, vertex.z, 1);
    dpApplyDisplayAttribute(attribute);
    grDrawPointAt(vertex.x, vertex.y, vertex.z, 1);
}

#include "source/display/gl/dpHighlightPrimitives.h"

#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/datasets/Gages.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/feature/PolygonGeometry.h"
#include "shared/feature/fline.h"
#include "shared/feature/flineutl.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grRasterState.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/view/vwViewTransform.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/display/MapDrawObjects.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "source/display/gl/dpTinDrawing.h"
#include "source/display/se2DGridActivation.h"
#include "source/scatter/scatterrec.h"
#include "source/terrain/grid2d/fdGridGeometry.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"

#include <GL/gl.h>

#include <vector>

namespace {

constexpr int kHighlightPointSize = 7;
constexpr int kPickedStringColour = 6;
constexpr int kHighlightPlainPoint = 2;

Pt3d HighlightVertexPoint(const vertexrec *vertex) { return {vertex->x, vertex->y, vertex->z}; }

// Draws in exclusive-or mode for its lifetime.
class XorScope {
  public:
    XorScope() { grSetLogicOp(1); }
    ~XorScope() { grSetLogicOp(0); }
    XorScope(const XorScope &) = delete;
    XorScope &operator=(const XorScope &) = delete;
};

void SetXorColour() { grSetColorRGB(g_xoratt.color); }

zyl::Color4 HighlightBackgroundColour() {
    const std::uint32_t colorRef = grGetBackgroundColor();
    return zyl::Color4{static_cast<std::uint8_t>(colorRef & 0xFF),
                       static_cast<std::uint8_t>((colorRef >> 8) & 0xFF),
                       static_cast<std::uint8_t>((colorRef >> 16) & 0xFF), 0};
}

void SetPickedStringPointSize() { grSetPointSize(g_unlockverticesatt.u.symbol.symbolid + 1); }

// An element unselected by activation loses its mark at once: a cell's mark
// is painted over, a node's exclusive-or highlight drawn again.
void UnmarkGridElement(const fdgridrecord &a_grid, int a_index) {
    if (a_grid.type == 1)
        dpMarkGridCell(a_grid, a_index, true);
    else
        dpHighlightGridNode(a_grid, a_index);
}

[[maybe_unused]] const bool g_dpGridUnmarkInstalled =
    (seUnmark2DGridElementHook() = &UnmarkGridElement, true);

} // namespace

const zyl::displayattribute &dpArcTypeAttribute(const farcrec *arc) {
    constexpr int kGenericArc = 0;
    constexpr int kRidgeArc = 2;
    constexpr int kLakeArc = 32;
    constexpr int kDrainagePipe = 44;
    constexpr int kGsshaPipe = 45;
    const int type = arc->Type();
    if (type == kGenericArc)
        return g_genericarcatt;
    if (type == kGsshaPipe)
        return g_GsshaPipeAtt;
    if (type != kDrainagePipe && feArcIsStream(arc))
        return g_streamfeatureatt;
    if (type == kRidgeArc)
        return g_ridgefeatureatt;
    if (type == kLakeArc)
        return g_lakefeaturearcatt;
    return g_drainagepipefeatureatt;
}

void dpHighlightPoint(const Pt3d &point, int size) {
    // The saver turns depth testing on for the 3-D view and leaves it so; a
    // drag on the front buffer draws its bands without it.
    const bool depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    GlDrawStateSaver saver;
    saver.Set(2, 0, false);
    dpApplyDisplayAttribute(g_xoratt);
    const XorScope xorMode;
    grSetPointSize(size);
    grDrawPointAtPoint(point, kHighlightPlainPoint);
    grSetPrimitive(0);
    if (!depthTest)
        glDisable(GL_DEPTH_TEST);
}

void dpHighlightVertex(const vertexrec *vertex) {
    if (tnGetActiveTin() || scActiveScatterSet)
        dpHighlightPoint(HighlightVertexPoint(vertex), kHighlightPointSize);
}

void dpHighlightFeaturePoint(const fpointrec *point) {
    dpHighlightPoint(point->location, kHighlightPointSize);
}

void dpHighlightGage(const gagerec &gage) {
    dpHighlightPoint(gage.location, gaGages().settings.size + 2);
}

void dpHighlightTriangle(const trianglerec *triangle) {
    const XorScope xorMode;
    dpApplyDisplayAttribute(g_xoratt);
    dpFillTriangle(triangle);
}

void dpHighlightPolygon(const fpolyrec *polygon) {
    PolygonLoops loops;
    polygon->GetLoopPoints(loops, true);
    const std::vector<Pt3d> &outline = loops.outer.locations;
    if (outline.empty())
        return;
    // Polygons carry no kind yet: every outline takes the generic polygon's
    // line.
    const XorScope xorMode;
    grSetLineStyle(g_genericpolyatt.u.line.style, g_genericpolyatt.u.line.width);
    SetXorColour();
    grMoveTo3DPoint(outline.back());
    for (const Pt3d &corner : outline)
        grLineTo3DPoint(corner);
}

void dpHighlightArc(const farcrec *arc) {
    std::vector<fpointrec *> points;
    arc->GetFpoints(points, nullptr);
    if (points.size() < 2)
        return;
    const zyl::displayattribute &attribute = dpArcTypeAttribute(arc);
    const XorScope xorMode;
    grSetLineStyle(attribute.u.line.style, attribute.u.line.width + 5);
    SetXorColour();
    grMoveTo3DPoint(points.front()->location);
    for (std::size_t i = 1; i < points.size(); ++i)
        grLineTo3DPoint(points[i]->location);
}

void dpHighlightTreeSymbol(const zyl::displayattribute &attribute, const Pt3d &location) {
    SetXorColour();
    const XorScope xorMode;
    // A plain point takes the pen's point size, which other highlights
    // change: without setting it a second pass would not cover the first.
    grSetPointSize(attribute.u.symbol.size);
    grDrawPointSymbol(location, attribute.u.symbol.symbolid, attribute.u.symbol.size);
}

const zyl::displayattribute &dpOutletTreeAttribute(const Terminus &outlet, int outletKind) {
    constexpr int kSinkOutlet = 2;
    constexpr int kSourceOutlet = 3;
    if (outlet.hasReservoir)
        return g_reservoirtreeatt;
    if (outletKind == kSinkOutlet)
        return g_sinktreeatt;
    if (outletKind == kSourceOutlet)
        return g_sourcetreeatt;
    return g_outlettreeatt;
}

void dpHighlightBasinOutline(const DrainageUnit &basin) {
    const tinrecord *tin = tnGetActiveTin();
    if (!tin)
        return;
    SetXorColour();
    const XorScope xorMode;
    grSetLineStyle(g_drainageunitsatt.u.line.style, g_drainageunitsatt.u.line.width + 2);
    flVisitBasinBoundaryEdges(
        *tin, [&basin](std::int32_t unit) { return unit == basin.id; },
        [](const vertexrec *from, const vertexrec *to) { dpDrawSegment3D(from, to); });
}

void dpHighlightDrawingObjectHandles(const MapDrawObject &object) {
    const auto &corner = object.corners;
    for (int i = 0; i < 4; ++i)
        dpHighlightPoint(corner[i], kHighlightPointSize);
    for (int i = 0; i < 4; ++i)
        dpHighlightPoint((corner[i] + corner[(i + 1) % 4]) * 0.5, kHighlightPointSize);
}

void dpHighlightDrawingObjectText(const MapDrawObject &text) {
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    if (text.font)
        grSetFont(*text.font, nullptr);
    grSetColorRGB(text.color);
    float width = 0, height = 0, descent = 0;
    grGetTextExtent(text.text, &width, &height, &descent, false);
    double x = 0, y = 0;
    vwWorldToScreen(text.location, x, y);
    const XorScope xorMode;
    grDrawColoredText(text.text, Pt3d(x - width / 2, y + (height + descent) / 2, 0),
                      g_xoratt.color);
}

void dpHighlightGridNode(const fdgridrecord &grid, int node) {
    dpHighlightPoint(fdGetNodeLocation(&grid, node), kHighlightPointSize);
}

void dpMarkGridCell(const fdgridrecord &grid, int cell, bool erase) {
    const int backgroundIndex = RGBtoReservedIndex(HighlightBackgroundColour());
    int colour = kPickedStringColour;
    if (erase)
        colour = backgroundIndex;
    else if (backgroundIndex == kPickedStringColour)
        colour = 0;
    grSetReservedColor(colour);
    grDrawPointSymbol(fdGetCellCenter(&grid, cell), 1, 3);
    const bool hasNode = cell >= 1 && static_cast<std::size_t>(cell) <= grid.nodes.size();
    if (erase && g_2Dgridnodeatt.on && hasNode) {
        dpApplyDisplayAttribute(g_2Dgridnodeatt);
        grDrawPointAtPoint(fdGetNodeLocation(&grid, cell), kHighlightPlainPoint);
    }
}

void dpDrawVertexString(const std::list<vertexrec *> &vertices) {
    if (vertices.empty())
        return;
    GlDrawStateSaver saver;
    saver.Set(0, 3, false);
    const vertexrec *previous = nullptr;
    for (const vertexrec *vertex : vertices) {
        grSetReservedColor(kPickedStringColour);
        if (previous) {
            grSetLineStyle(0, 2);
            grMoveTo3DPoint(HighlightVertexPoint(previous));
            grLineTo3DPoint(HighlightVertexPoint(vertex));
        }
        SetPickedStringPointSize();
        grDrawPointAtPoint(HighlightVertexPoint(vertex), kHighlightPlainPoint);
        grFlush();
        previous = vertex;
    }
}

void dpRestoreVertexString(const std::list<vertexrec *> &vertices) {
    const std::uint32_t background = grGetBackgroundColor();
    const vertexrec *previous = nullptr;
    for (const vertexrec *vertex : vertices) {
        if (previous) {
            grSetColorIndex(background);
            grSetLineStyle(0, 2);
            dpDrawSegment3D(previous, vertex);
            if (vrAreNeighbours(previous, vertex)) {
                dpApplyDisplayAttribute(g_trianglesatt);
                dpDrawSegment3D(previous, vertex);
            }
        }
        previous = vertex;
    }
    for (const vertexrec *vertex : vertices) {
        grSetColorIndex(background);
        SetPickedStringPointSize();
        grDrawPointAtPoint(HighlightVertexPoint(vertex), kHighlightPlainPoint);
        dpApplyDisplayAttribute(vertex->locked ? g_lockverticesatt : g_unlockverticesatt);
        dpDrawVertexSymbol(vertex);
    }
}

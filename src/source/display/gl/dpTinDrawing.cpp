#include "source/display/gl/dpTinDrawing.h"

#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/contours/cnContourOptions.h"
#include "shared/general/gnEscapePressed.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/graphics/gl/grShapes.h"
#include "shared/graphics/gl/grSymbolsAndText.h"
#include "shared/view/vwViewTransform.h"
#include "source/Hydrology/flTinDrainage.h"
#include "source/Hydrology/gl/flDrawTinDrainage.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/gl/dpApplyDisplayAttribute.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/tnAdjacency.h"
#include "source/terrain/tin/tnLocate.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The vertices whose terminus names the overlay draws.
std::vector<const vertexrec *> &TinTerminusNameList() {
    static std::vector<const vertexrec *> vertices;
    return vertices;
}

Pt3d VertexPoint(const vertexrec *vertex) { return {vertex->x, vertex->y, vertex->z}; }

const vertexrec *TinCorner(const trianglerec *triangle, int i) {
    return trCorner(const_cast<trianglerec *>(triangle), i);
}

zyl::displayattribute &VertexAttributeOfState(unsigned char locked) {
    return locked == 0 ? g_unlockverticesatt : locked == 1 ? g_lockverticesatt : g_allverticesatt;
}

void DrawSymbolOf(const zyl::displayattribute &attribute, const Pt3d &point) {
    grDrawPointSymbol(point, attribute.u.symbol.symbolid, attribute.u.symbol.size);
}

} // namespace

void dpDrawTinTriangles(const tinrecord &tin) {
    for (trianglerec *triangle = tin.triangles.head; triangle; triangle = triangle->next)
        dpDrawTinTriangle(tin, triangle);
}

void dpDrawTinTriangle(const tinrecord &, trianglerec *triangle) {
    if (g_flattrianglesatt.on) {
        dpApplyDisplayAttribute(g_flattrianglesatt);
        double a = 0, b = 0, c = 0, d = 0;
        tnComputeTriangleWeights(triangle, a, b, c, d);
        if (std::fabs(a) < 1e-6 && std::fabs(b) < 1e-6)
            dpFillTriangle(triangle);
    }
    if (cnGetActiveTinContourOptions()->contoursatt.on)
        dpSetDisplayFlag(14, true);
    if (g_trianglesatt.on) {
        dpApplyDisplayAttribute(g_trianglesatt);
        grSetColorRGB(g_trianglesatt.color);
        dpDrawTriangleEdges(triangle);
    }
    if (g_boundariesatt.on) {
        dpApplyDisplayAttribute(g_boundariesatt);
        dpDrawTriangleBoundaryEdges(triangle);
    }
    if (g_ridgeedgesatt.on || g_channeledgesatt.on || g_flatchanneledgesatt.on || g_splitflowatt.on)
        dpDrawTriangleSpecialEdges(triangle);
    if (g_unlockverticesatt.on || g_lockverticesatt.on)
        dpDrawTriangleVertexSymbols(triangle);
    if (g_pitsatt.on)
        for (int i = 0; i < 3; ++i)
            if (flVertexIsPit(*TinCorner(triangle, i)))
                flDrawVertexPoint(*TinCorner(triangle, i), g_pitsatt);
}

void dpDrawTriangleSpecialEdges(const trianglerec *triangle) {
    const bool channels = g_channeledgesatt.on || g_flatchanneledgesatt.on || g_splitflowatt.on;
    const bool ridges = g_ridgeedgesatt.on || g_flatridgeedgesatt.on;
    for (int edge = 0; edge < 3; ++edge) {
        const trianglerec *neighbour = trGetNeighbour(triangle, edge);
        if (!neighbour)
            continue;
        const vertexrec *a = TinCorner(triangle, edge);
        const vertexrec *b = TinCorner(triangle, (edge + 1) % 3);
        const bool flat = std::fabs(a->z - b->z) < dpElevationTolerance;
        const auto isEdgeOfKind = [&](int ridge) {
            return flClassifyEdge(neighbour, triangle, a, 0, ridge) ||
                   flClassifyEdge(neighbour, triangle, a, 1, ridge);
        };
        if (channels && isEdgeOfKind(0)) {
            if (g_channeledgesatt.on) {
                dpApplyDisplayAttribute(g_channeledgesatt);
                dpDrawSegment3D(a, b);
            }
            if (g_flatchanneledgesatt.on && flat) {
                dpApplyDisplayAttribute(g_flatchanneledgesatt);
                dpDrawSegment3D(a, b);
            }
            if (g_splitflowatt.on) {
                const vertexrec *lower = b->z < a->z ? b : a;
                std::string terminus;
                if (!flGetVertexTerminusName(*lower, terminus)) {
                    const std::vector<flFlowPath> paths = flGetVertexFlowPaths(*lower);
                    bool split = false;
                    for (const flFlowPath &path : paths)
                        split = split || path.end != paths.front().end;
                    if (paths.size() >= 2 && split)
                        flDrawVertexPoint(*lower, g_splitflowatt);
                }
            }
        }
        if (ridges && isEdgeOfKind(1)) {
            if (g_ridgeedgesatt.on) {
                dpApplyDisplayAttribute(g_ridgeedgesatt);
                dpDrawSegment3D(a, b);
            }
            if (g_flatridgeedgesatt.on && flat) {
                dpApplyDisplayAttribute(g_flatridgeedgesatt);
                dpDrawSegment3D(a, b);
            }
        }
    }
}

void dpDrawTriangleEdges(const trianglerec *triangle) {
    grMoveTo3DPoint(VertexPoint(TinCorner(triangle, 0)));
    grLineTo3DPoint(VertexPoint(TinCorner(triangle, 1)));
    grLineTo3DPoint(VertexPoint(TinCorner(triangle, 2)));
    grLineTo3DPoint(VertexPoint(TinCorner(triangle, 0)));
}

void dpDrawTriangleBoundaryEdges(const trianglerec *triangle) {
    for (int edge = 0; edge < 3; ++edge)
        if (!trGetNeighbour(triangle, edge))
            dpDrawSegment3D(TinCorner(triangle, edge), TinCorner(triangle, (edge + 1) % 3));
}

void dpFillTriangle(const trianglerec *triangle) {
    const Pt3d corners[3] = {VertexPoint(TinCorner(triangle, 0)),
                             VertexPoint(TinCorner(triangle, 1)),
                             VertexPoint(TinCorner(triangle, 2))};
    grFillPolygon3D(3, corners, nullptr, 0, nullptr, false, true);
}

void dpDrawTriangleVertexSymbols(const trianglerec *triangle) {
    for (int i = 0; i < 3; ++i) {
        const vertexrec *vertex = TinCorner(triangle, i);
        zyl::displayattribute &attribute = vertex->locked ? g_lockverticesatt : g_unlockverticesatt;
        dpApplyDisplayAttribute(attribute);
        DrawSymbolOf(attribute, VertexPoint(vertex));
    }
}

void dpDrawVertexSymbol(const vertexrec *vertex) {
    DrawSymbolOf(vertex->locked ? g_lockverticesatt : g_unlockverticesatt, VertexPoint(vertex));
}

void dpDrawUnlockedVertexSymbol(const Pt3d &point) { DrawSymbolOf(g_unlockverticesatt, point); }

void dpDrawSegment3D(const vertexrec *a, const vertexrec *b) {
    grMoveTo3DPoint(VertexPoint(a));
    grLineTo3DPoint(VertexPoint(b));
}

void dpDrawTinBoundaryList(const trianglelist &list) {
    dpApplyDisplayAttribute(g_boundariesatt);
    for (const trianglerec *triangle = list.head; triangle; triangle = triangle->next)
        dpDrawTriangleBoundaryEdges(triangle);
}

void dpDrawTriangleOutlines(const trianglelist &list, bool &abort) {
    abort = false;
    dpApplyDisplayAttribute(g_trianglesatt);
    for (const trianglerec *triangle = list.head; triangle; triangle = triangle->next) {
        dpDrawTriangleEdges(triangle);
        if (gnEscapePressed()) {
            abort = true;
            return;
        }
    }
}

void dpFillTriangleHighlighted(const trianglerec *triangle) {
    zyl::displayattribute fill;
    fill.type = zyl::FILL_ATT;
    dpApplyDisplayAttribute(fill);
    dpFillTriangle(triangle);
}

void dpDrawTrianglesHighlighted(const trianglelist &list) {
    zyl::displayattribute outline;
    outline.type = zyl::LINE_ATT;
    outline.u.line.style = g_trianglesatt.u.line.style;
    outline.u.line.width = g_trianglesatt.u.line.width;
    for (const trianglerec *triangle = list.head; triangle; triangle = triangle->next) {
        dpFillTriangleHighlighted(triangle);
        dpApplyDisplayAttribute(outline);
        dpDrawTriangleEdges(triangle);
        dpDrawTriangleVertexSymbols(triangle);
    }
}

void dpDrawAllTinVertices(const tinrecord &tin) {
    const vertexrec *first = tin.vertices.head;
    if (!first)
        return;
    zyl::displayattribute current = VertexAttributeOfState(first->locked);
    dpApplyDisplayAttribute(current);
    for (const vertexrec *vertex = first; vertex; vertex = vertex->next) {
        const zyl::displayattribute &state = VertexAttributeOfState(vertex->locked);
        // Attributes change only with the colour, to spare state changes.
        if (state.color.r != current.color.r || state.color.g != current.color.g ||
            state.color.b != current.color.b) {
            current = state;
            dpApplyDisplayAttribute(current);
        }
        if (current.on)
            dpDrawVertexSymbol(vertex);
    }
}

void dpDrawTinVertexNumbers(const tinrecord &tin) {
    dpApplyDisplayAttribute(g_tinvertexnumberdisplayatt);
    for (const vertexrec *vertex = tin.vertices.head; vertex; vertex = vertex->next)
        grDrawTextOffsetScaled(std::to_string(vertex->id), VertexPoint(vertex), 0, nullptr, 1, 1);
}

void dpDrawTinTriangleNumbers(const tinrecord &tin) {
    dpApplyDisplayAttribute(g_tintrianglenumberdisplayatt);
    for (const trianglerec *triangle = tin.triangles.head; triangle; triangle = triangle->next) {
        const std::string text = std::to_string(triangle->id);
        float width = 0, height = 0, descent = 0;
        grGetTextExtent(text, &width, &height, &descent, false);
        const vertexrec *a = TinCorner(triangle, 0);
        const vertexrec *b = TinCorner(triangle, 1);
        const vertexrec *c = TinCorner(triangle, 2);
        const Pt3d centroid{(a->x + b->x + c->x) / 3, (a->y + b->y + c->y) / 3,
                            (a->z + b->z + c->z) / 3};
        // The pen anchors text at its baseline: half the height less the
        // descent down centres it.
        grDrawTextOffsetPixels(text, centroid, 0, nullptr,
                               static_cast<int>(std::lround(-width / 2)),
                               static_cast<int>(std::lround(descent - height / 2)));
    }
}

void dpDrawTinTermini(const tinrecord &tin) {
    for (const vertexrec *vertex = tin.vertices.head; vertex; vertex = vertex->next) {
        std::string name;
        if (!flGetVertexTerminusName(*vertex, name))
            continue;
        flDrawVertexPoint(*vertex, g_terminiatt);
        if (g_vertexnameatt.on) {
            dpApplyDisplayAttribute(g_vertexnameatt);
            TinTerminusNameList().push_back(vertex);
        }
    }
}

void dpClearTinTerminusNames() { TinTerminusNameList().clear(); }

void dpDrawTinTerminusNames() {
    if (!g_vertexnameatt.on || TinTerminusNameList().empty())
        return;
    GlDrawStateSaver saver;
    saver.Set(2, 1, false);
    dpApplyDisplayAttribute(g_vertexnameatt);
    const zyl::Color4 black;
    const int offset = g_terminiatt.u.kind4.third;
    for (const vertexrec *vertex : TinTerminusNameList()) {
        std::string name;
        if (!flGetVertexTerminusName(*vertex, name))
            continue;
        double sx = 0, sy = 0;
        vwWorldToScreen(VertexPoint(vertex), sx, sy);
        grDrawTextOffsetPixels(name, {sx, sy, 0}, 0, &black, offset, offset);
    }
}

void dpDrawChannelNetworkFrom(const vertexrec *vertex) {
    for (const vertexrec *linked : flGetVertexDrainageLinks(*vertex)) {
        const bool alongEdge = vrAreNeighbours(vertex, linked);
        flDrawFlowSegment(VertexPoint(linked), VertexPoint(vertex),
                          alongEdge ? g_channelnetworkatt : g_flowpathatt);
        dpDrawChannelNetworkFrom(linked);
    }
}

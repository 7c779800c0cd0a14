#pragma once

#include "zylng/geometry/Pt.h"

#include <list>

class fdgridrecord;
struct DrainageUnit;
struct MapDrawObject;
struct Terminus;
struct farcrec;
struct fpointrec;
struct fpolyrec;
struct gagerec;
struct trianglerec;
struct vertexrec;
namespace zyl {
struct displayattribute;
}

// The selection highlights. Those drawn in exclusive-or mode with the XOR
// attribute (`g_xoratt`) remove themselves when drawn a second time with the
// same data; the vertex strings and the 2-D grid cell marks are drawn in
// plain colours and have an erasing form instead.

// Point highlight: the point at the size (in the pen's point units), in the
// current buffer and the 3-D view.
void dpHighlightPoint(const Pt3d &point, int size);
// Only while there is an active TIN or an active scatter set.
void dpHighlightVertex(const vertexrec *vertex);
void dpHighlightFeaturePoint(const fpointrec *point);
// The gage radius setting plus 2.
void dpHighlightGage(const gagerec &gage);
void dpHighlightTriangle(const trianglerec *triangle);
// The outline in the XOR colour, with the width and style of the polygon
// attribute.
void dpHighlightPolygon(const fpolyrec *polygon);
// The arc in the XOR colour, in the style of its type's attribute, 5 pixels
// wider.
void dpHighlightArc(const farcrec *arc);
// The line attribute of the arc's type.
const zyl::displayattribute &dpArcTypeAttribute(const farcrec *arc);
// A hydrologic tree element's symbol (the attribute's symbol and size) at
// the location.
void dpHighlightTreeSymbol(const zyl::displayattribute &attribute, const Pt3d &location);
// The symbol attribute of an outlet: reservoir, sink (kind 2), source (kind
// 3) or plain outlet.
const zyl::displayattribute &dpOutletTreeAttribute(const Terminus &outlet, int outletKind);
// While there is an active TIN: the edges of the basin's triangles that lie
// on the TIN's boundary or next to another basin, in the XOR colour and the
// drainage units' line style, 2 pixels wider.
void dpHighlightBasinOutline(const DrainageUnit &basin);
// A rectangle's or oval's handles: its four corners, then the midpoints of
// its sides 1-2, 2-3, 3-4 and 4-1.
void dpHighlightDrawingObjectHandles(const MapDrawObject &object);
// The text once more in its font, in the XOR colour, over the text as drawn.
void dpHighlightDrawingObjectText(const MapDrawObject &text);
// Nodes and cells by number, from 1.
void dpHighlightGridNode(const fdgridrecord &grid, int node);
// A small red mark at the cell centre (white on a red-like background);
// erasing paints it in the reserved colour nearest to the background and
// draws the cell's node again while the 2-D grid nodes are shown.
void dpMarkGridCell(const fdgridrecord &grid, int cell, bool erase);

// A vertex string being picked, on the front buffer in red, flushed after
// each vertex.
void dpDrawVertexString(const std::list<vertexrec *> &vertices);
// Paints the string in the background again, then restores the triangle
// edges it lay on and the vertex symbols by their lock state.
void dpRestoreVertexString(const std::list<vertexrec *> &vertices);

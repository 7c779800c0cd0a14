#pragma once

#include "Shared1/graphics/displayattribute.h"
#include "zylng/geometry/Pt.h"

struct vertexrec;

// A flow segment: the attribute applied, then the line.
void flDrawFlowSegment(const Pt3d &from, const Pt3d &to, zyl::displayattribute attribute);
// A vertex as a point: in black at twice the attribute's radius, then in the
// attribute, so it stands out on any background.
void flDrawVertexPoint(const vertexrec &vertex, zyl::displayattribute attribute);

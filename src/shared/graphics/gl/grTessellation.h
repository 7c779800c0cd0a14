#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

struct GLUtesselator;

// The pen's GLU tessellator: concave polygons with holes, filled or as
// outlines, and the normals and material defaults of shaded drawing.

// Begin, vertex and end go straight to GL (into the display list being
// compiled, if any); the combine callback keeps its new vertices at fixed
// addresses until the polygon is done; errors are ignored.
void grSetTessCallbacks(GLUtesselator *tess);
// Empties the combine callback's vertices, once a polygon is done.
void grClearCombinedVertices();

// Normals are one flat sequence of doubles per ring, three per vertex; an
// empty sequence gives none. Nothing for an outer ring under two points.
void grDrawPolygonWithHoles(const std::vector<Pt3d> &outer, const std::vector<double> &outerNormals,
                            const std::vector<std::vector<Pt3d>> &holes,
                            const std::vector<std::vector<double>> &holeNormals, bool filled);
// The tessellator works at the outer ring's mean height; the vertices it
// emits keep their own heights.
void grTessellatePolygon(GLUtesselator *tess, const std::vector<Pt3d> &outer,
                         const std::vector<double> &outerNormals,
                         const std::vector<std::vector<Pt3d>> &holes,
                         const std::vector<std::vector<double>> &holeNormals,
                         bool coordinatesInViewSpace);

// A length of exactly 0 counts as 1; components below 1e-7 become 0.
void grNormalize(Pt3d &vector);
void grTriangleNormal(const Pt3d &p0, const Pt3d &p1, const Pt3d &p2, Pt3d &normal);
void grTriangleNormalOf(const Pt3d *points, Pt3d &normal);

// Colour-tracking material without ambient or emission, one-sided lighting.
void grSetMaterialDefaults(bool lightingOff);

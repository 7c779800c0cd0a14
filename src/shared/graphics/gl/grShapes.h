#pragma once

#include "Shared1/fonts/Color4.h"
#include "zylng/geometry/Pt.h"

// Shapes the pen draws.

// The outline of the ellipse in the rectangle: a 40-segment circle of the
// width, scaled to the height. Nothing without a current device with a
// context, or for a rectangle without width.
void grFrameEllipse(int x, int y, int w, int h);

// A 3-D polygon of n world points: triangles for 3, quadrilaterals for 4, a
// polygon otherwise, filled or outlined. Colour mode 0 draws in the GL
// colour as it is, 1 in colours[0], above 1 in colours[i] per vertex, each
// with the pen's alpha; the pen's own colour stays. With use-normals, the
// n + 1 normals give one per vertex under smooth shading, else normals[n]
// for the face. Ends with no batch open.
void grDrawPolygon3D(int n, const Pt3d *points, const Pt3d *normals, int colourMode,
                     const zyl::Color4 *colours, bool useNormals, bool filled);

inline void grFillPolygon3D(int n, const Pt3d *points, const Pt3d *normals, int colourMode,
                            const zyl::Color4 *colours, bool useNormals, bool filled) {
    grDrawPolygon3D(n, points, normals, colourMode, colours, useNormals, filled);
}

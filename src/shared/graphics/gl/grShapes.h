#pragma once

#include "Shared1/fonts/Color4.h"
#include "zylng/geometry/Pt.h"

#include <array>
#include <cstddef>
#include <memory>

namespace zyl::zyl_graphics {
class Segregated1dTexture;
}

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
// for the face. While a contour texture is bound the polygon is filled, in
// white that the texture modulates. Ends with no batch open.
void grDrawPolygon3D(int n, const Pt3d *points, const Pt3d *normals, int colourMode,
                     const zyl::Color4 *colours, bool useNormals, bool filled);

inline void grFillPolygon3D(int n, const Pt3d *points, const Pt3d *normals, int colourMode,
                            const zyl::Color4 *colours, bool useNormals, bool filled) {
    grDrawPolygon3D(n, points, normals, colourMode, colours, useNormals, filled);
}

// As grDrawPolygon3D for vertices (x, y, z, value): normals count whenever
// given, and a bound contour texture colours each vertex by its value.
void grDrawContourPolygon3D(int n, const double (*points)[4], const Pt3d *normals, int colourMode,
                            const zyl::Color4 *colours, int unused, bool filled);
// Filled triangles of three vertices (x, y, z, value) each, in one batch
// when a contour texture is bound (a display list then keeps them as one
// draw), else each as grDrawContourPolygon3D.
void grDrawContourTriangles3D(std::size_t count, const std::array<double, 4> *corners);
// The texture of the contour polygons (may be empty); the previous one goes.
void grSetContourTexture(std::shared_ptr<zyl::zyl_graphics::Segregated1dTexture> texture);
// End the open batch and bind or unbind the contour texture, if there is one.
int grBeginContourTexture();
void grEndContourTexture();
